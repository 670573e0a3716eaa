#pragma once

#include <functional>

namespace hw::platform {
class Button;
}

namespace hw::progression {

// The standard click feedback on the button (none: with no target); the action runs when it completes,
// at once when there is no feedback service, and not at all for a tap dropped during another's feedback.
void RunAfterClickFeedback(platform::Button* button, std::function<void()> action);

}  // namespace hw::progression
