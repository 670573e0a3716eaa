#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/views/BaseView.h"

namespace hw::farm {

// The HUD views the farm tutorial keeps on screen while it hides the rest: the farm view, money, hard
// currency, tickets, the barn counter, the order cards and the barn widget, in that order. The HUD's own
// types are named by the composition root, which sees them.
class FarmTutorialVisibleViews {
  public:
    explicit FarmTutorialVisibleViews(std::vector<ui::ViewType> types) : types_(std::move(types)) {}

    const std::vector<ui::ViewType>& Types() const { return types_; }
    // Exact type equality.
    bool ContainsType(ui::ViewType type) const {
        return std::find(types_.begin(), types_.end(), type) != types_.end();
    }

  private:
    std::vector<ui::ViewType> types_;
};

}  // namespace hw::farm
