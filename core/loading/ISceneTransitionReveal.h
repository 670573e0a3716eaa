#pragma once

#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Task.h"

namespace hw::core {

// Takes the transition cover down in the arriving scene.
class ISceneTransitionReveal {
  public:
    virtual ~ISceneTransitionReveal() = default;
    // Completes when the cover is fully hidden, or at once when no reveal is pending.
    virtual platform::Task<> RevealIfPendingAsync(platform::CancellationToken cancellationToken) = 0;
};

}  // namespace hw::core
