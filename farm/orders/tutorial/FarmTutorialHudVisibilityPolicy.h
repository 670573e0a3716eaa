#pragma once

#include "farm/orders/tutorial/IFarmTutorialHudVisibilityPolicy.h"

namespace hw::farm {

// Without a farm tutorial running no HUD view stays up while the HUD is hidden.
class FarmTutorialHudVisibilityPolicy final : public IFarmTutorialHudVisibilityPolicy {
  public:
    bool ShouldKeepHudViewVisibleWhenGloballyHidden(const ui::BaseView& view) const override {
        (void)view;
        return false;
    }
};

}  // namespace hw::farm
