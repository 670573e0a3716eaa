#pragma once

#include "core/loading/LoadingDestination.h"

namespace hw::core {

// The hand-off between the scene being left and the loading scene's pipeline.
class ILoadingSessionIntent {
  public:
    virtual ~ILoadingSessionIntent() = default;
    virtual LoadingDestination NextDestination() const = 0;
    virtual bool RevealPendingAfterLoad() const = 0;
    virtual bool ShouldUnloadCurrentHouseForFarm() const = 0;
    virtual void PrepareFarmLoadViaLoadingScene() = 0;
    virtual void PrepareGameLoadViaLoadingSceneWithReveal() = 0;
    virtual void ApplyPersistedStartupDestinationIfNeeded() = 0;
    virtual void ResetPipelineHandoffAfterLoad() = 0;
    virtual void ConsumeRevealPending() = 0;
    virtual void ClearFarmUnloadRequest() = 0;
};

}  // namespace hw::core
