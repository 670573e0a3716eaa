#pragma once

#include "platform/ui/LocalizedString.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class Transform;
}  // namespace hw::platform

namespace hw::ui {

class UIToolTipView;

// The HUD's notice that a ghost is in the house: shown only while a ghost is pending, so the HUD showing
// its views again does not bring it back once the ghost is gone. Its button points the player at the ghost.
class GhostNotificationView : public BaseView {
  public:
    // Authored.
    platform::Button* button = nullptr;
    platform::Transform* tooltipPoint = nullptr;
    UIToolTipView* toolTip = nullptr;
    platform::LocalizedString fullTooltip;
    platform::LocalizedString shortTooltip;

    static constexpr float kTooltipSeconds = 3;

    bool IsPending() const { return pending_; }
    void SetPending(bool pending) { pending_ = pending; }

    // Nothing while no ghost is pending.
    void Show(bool immediately = false, Callback callback = nullptr) override;

    void ShowFullTooltip();
    void ShowShortTooltip();

  private:
    void ShowTooltip(const platform::LocalizedString& text);

    bool pending_ = false;
};

}  // namespace hw::ui
