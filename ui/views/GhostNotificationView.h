#pragma once

#include "platform/ui/LocalizedString.h"
#include "ui/views/HouseEventNoticeView.h"

namespace hw::platform {
class Transform;
}

namespace hw::ui {

class UIToolTipView;

// The HUD's notice that a ghost is in the house. Its button points the player at the ghost.
class GhostNotificationView : public HouseEventNoticeView {
  public:
    // Authored.
    platform::Transform* tooltipPoint = nullptr;
    UIToolTipView* toolTip = nullptr;
    platform::LocalizedString fullTooltip;
    platform::LocalizedString shortTooltip;

    static constexpr float kTooltipSeconds = 3;

    void ShowFullTooltip();
    void ShowShortTooltip();

  private:
    void ShowTooltip(const platform::LocalizedString& text);
};

}  // namespace hw::ui
