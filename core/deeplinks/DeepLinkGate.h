#pragma once

#include <memory>

#include "core/deeplinks/DeepLinkExecutionBarrier.h"
#include "core/deeplinks/IUiManager.h"
#include "platform/runtime/Task.h"

namespace hw::core {

// Waits until a deep-link action may run: the barrier is open and the UI is ready, however long the
// screen stays taken (an event, the first-time steps, a popup).
class DeepLinkGate {
  public:
    DeepLinkGate(std::shared_ptr<IUiManager> ui, std::shared_ptr<DeepLinkExecutionBarrier> barrier)
        : ui_(std::move(ui)), barrier_(std::move(barrier)) {}

    // False only without a UI to wait for.
    platform::Task<bool> WaitReadyAsync();

  private:
    std::shared_ptr<IUiManager> ui_;
    std::shared_ptr<DeepLinkExecutionBarrier> barrier_;
};

}  // namespace hw::core
