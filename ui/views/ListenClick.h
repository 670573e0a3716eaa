#pragma once

#include <functional>

#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Button;
}

namespace hw::ui {

// Adds a click listener that the returned disposable removes again (nothing when the button has gone).
// For controllers that bind persistent views for the life of a scene.
platform::Disposable ListenClick(platform::Button* button, std::function<void()> action);

}  // namespace hw::ui
