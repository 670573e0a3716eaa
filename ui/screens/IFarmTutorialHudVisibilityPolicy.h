#pragma once

namespace hw::ui {
class BaseView;
}

namespace hw::ui {

// During the farm tutorial some off-screen HUD views stay visible while the HUD is hidden for a
// scripted event or a popup.
class IFarmTutorialHudVisibilityPolicy {
  public:
    virtual ~IFarmTutorialHudVisibilityPolicy() = default;
    virtual bool ShouldKeepHudViewVisibleWhenGloballyHidden(const ui::BaseView& view) const = 0;
};

}  // namespace hw::ui
