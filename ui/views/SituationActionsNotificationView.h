#pragma once

#include "ui/views/HouseEventNoticeView.h"

namespace hw::ui {

// The HUD's notice that something in the house is broken; its button takes the camera to the piece.
class SituationActionsNotificationView : public HouseEventNoticeView {
  public:
    static constexpr float kPunch = 0.3f;
    static constexpr float kPunchSeconds = 0.2f;

    // The press feedback: the click sound, a selection haptic and a punch of the button that settles at
    // its own size.
    void Button_OnClick();
};

}  // namespace hw::ui
