#pragma once

#include "ui/screens/IFarmTutorialHudVisibilityPolicy.h"

namespace hw::farm {

// While the farm tutorial runs, the order cards and the barn widget stay up when the HUD is hidden.
class FarmTutorialHudVisibilityPolicy final : public ui::IFarmTutorialHudVisibilityPolicy {
  public:
    bool ShouldKeepHudViewVisibleWhenGloballyHidden(const ui::BaseView& view) const override;
};

}  // namespace hw::farm
