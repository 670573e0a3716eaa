/*
 * Waits first for the barrier, if there is one, and then checks the UI once per frame until it is
 * ready.
 */
#include "core/deeplinks/DeepLinkGate.h"

#include "platform/runtime/FrameLoop.h"

namespace hw::core {

platform::Task<bool> DeepLinkGate::WaitReadyAsync() {
    // Local copies keep both objects alive across the waits, even if the gate is destroyed
    // meanwhile.
    std::shared_ptr<DeepLinkExecutionBarrier> barrier = barrier_;
    std::shared_ptr<IUiManager> ui = ui_;
    if (barrier && !barrier->IsOpen()) co_await barrier->WaitAsync();
    if (!ui) co_return false;
    while (!ui->IsReady()) co_await platform::NextFrame();
    co_return true;
}

}  // namespace hw::core
