#pragma once

#include <memory>

#include "core/deeplinks/DeepLinkExecutionBarrier.h"
#include "core/deeplinks/IUiManager.h"
#include "platform/runtime/Task.h"

namespace hw::core {

// Waits until a deep-link action may run: the barrier is open and the UI is ready.
class DeepLinkGate {
  public:
    // A link whose UI never becomes ready gives up after this long instead of waiting for ever.
    static constexpr double kReadyLimitSeconds = 60.0;

    DeepLinkGate(std::shared_ptr<IUiManager> ui, std::shared_ptr<DeepLinkExecutionBarrier> barrier)
        : ui_(std::move(ui)), barrier_(std::move(barrier)) {}

    // False when the UI was still not ready after `limitSeconds` of unscaled time.
    platform::Task<bool> WaitReadyAsync(double limitSeconds = kReadyLimitSeconds);

  private:
    std::shared_ptr<IUiManager> ui_;
    std::shared_ptr<DeepLinkExecutionBarrier> barrier_;
};

}  // namespace hw::core
