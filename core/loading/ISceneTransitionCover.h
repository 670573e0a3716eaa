#pragma once

#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Task.h"

namespace hw::core {

// Puts the transition cover up before a trip between scenes.
class ISceneTransitionCover {
  public:
    virtual ~ISceneTransitionCover() = default;
    // Completes when the cover is fully shown (at once when there is none).
    virtual platform::Task<> CoverScreenAsync(platform::CancellationToken cancellationToken) = 0;
};

}  // namespace hw::core
