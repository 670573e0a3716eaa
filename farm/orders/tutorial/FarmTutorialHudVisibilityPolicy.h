#pragma once

#include "ui/screens/IFarmTutorialHudVisibilityPolicy.h"

namespace hw::farm {

// Without a farm tutorial running no HUD view stays up while the HUD is hidden.
class FarmTutorialHudVisibilityPolicy final : public ui::IFarmTutorialHudVisibilityPolicy {
  public:
    bool ShouldKeepHudViewVisibleWhenGloballyHidden(const ui::BaseView& view) const override {
        (void)view;
        return false;
    }
};

}  // namespace hw::farm
