#pragma once

#include <functional>

#include "platform/runtime/Subscription.h"

namespace hw::ui {

// Runs action once, in the first frame the primary pointer goes down, wherever it lands: hints that stay
// up until the player touches the screen again.
platform::Subscription OnNextTap(std::function<void()> action);

}  // namespace hw::ui
