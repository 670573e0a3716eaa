#pragma once

#include <functional>
#include <utility>

#include "platform/ui/Button.h"

namespace hw::farm {

// Makes the action the button's only listener; nothing when there is no button.
inline void BindClick(platform::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

}  // namespace hw::farm
