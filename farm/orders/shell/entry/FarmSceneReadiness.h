#pragma once

#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Task.h"

namespace hw::farm {

// Holds the farm's reveal until its assets are preloaded and its location is set up.
class IFarmSceneReadiness {
  public:
    virtual ~IFarmSceneReadiness() = default;
    // Completes once both are done; the condition is looked at once a frame.
    virtual platform::Task<> WaitReadyAsync(platform::CancellationToken cancellation) = 0;
    virtual void NotifyAddressablesPreloaded() = 0;
    virtual void NotifyLocationSetupComplete() = 0;
};

class FarmSceneReadiness final : public IFarmSceneReadiness {
  public:
    platform::Task<> WaitReadyAsync(platform::CancellationToken cancellation) override;
    void NotifyAddressablesPreloaded() override { addressablesDone_ = true; }
    void NotifyLocationSetupComplete() override { locationDone_ = true; }
    bool IsReady() const { return addressablesDone_ && locationDone_; }

  private:
    bool addressablesDone_ = false;
    bool locationDone_ = false;
};

}  // namespace hw::farm
