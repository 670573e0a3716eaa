#pragma once

#include "platform/ui/LocalizedString.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform
namespace hw::ui {
class LockedFeatureView;
}

namespace hw::hud {

// The HUD button that opens the customisation popup: locked (not tappable, its lock shown) until the
// trophy road opens customisation; its badge counts the new clothes the household could wear.
class PersonCustomizeButtonView : public ui::BaseView {
  public:
    // Authored.
    platform::Button* Button = nullptr;
    platform::Text* notificationCounter = nullptr;
    platform::GameObject* lockedIcon = nullptr;
    // Said over the button when a tap finds nobody to customise.
    platform::LocalizedString NoPeopleTooltipText{"UITable", "person_customize_no_people_tooltip"};
    ui::LockedFeatureView* lockedFeatureView = nullptr;  // may be empty

    void SetUnlocked(bool unlocked);
    // Shows count while unlocked, and nothing while locked.
    void SetNotificationActivity(int count);
    bool IsUnlocked() const { return unlocked_; }

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  private:
    bool unlocked_ = false;
};

}  // namespace hw::hud
