#pragma once

#include <vector>

#include "ui/views/BaseView.h"

namespace hw::ui {

struct GameScreenViewsHiddenEvent {
    bool Immediately = false;
    // Empty when every view was hidden.
    std::vector<ViewType> ExcludedTypes;
};

}  // namespace hw::ui
