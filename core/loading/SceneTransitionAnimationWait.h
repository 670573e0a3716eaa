#pragma once

#include <functional>
#include <string>

#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Task.h"

namespace hw::core {

// Unscaled seconds after which a trip stops waiting for the cover's show or hide. A show or hide that a
// later one supersedes never reports its end; without a limit the trip would hang with the HUD blocked.
inline constexpr float kSceneTransitionAnimationTimeoutSeconds = 10.0f;

// Starts an animation with a completion callback and waits until that callback runs. A cancelled token
// ends the wait with a cancellation (the animation goes on); the time limit ends it with the warning.
platform::Task<> WaitForTransitionAnimation(std::function<void(std::function<void()>)> start,
                                            platform::CancellationToken cancellationToken,
                                            std::string timeoutWarning);

}  // namespace hw::core
