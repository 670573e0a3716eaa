#include "core/deeplinks/DeepLinkGate.h"

#include "platform/runtime/FrameLoop.h"

namespace hw::core {

platform::Task<bool> DeepLinkGate::WaitReadyAsync(double limitSeconds) {
    std::shared_ptr<DeepLinkExecutionBarrier> barrier = barrier_;
    std::shared_ptr<IUiManager> ui = ui_;
    if (barrier && !barrier->IsOpen()) co_await barrier->WaitAsync();
    if (!ui) co_return false;
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    const double deadline = (loop ? loop->RealtimeSinceStartup() : 0) + limitSeconds;
    while (!ui->IsReady()) {
        if (loop == nullptr || loop->RealtimeSinceStartup() >= deadline) co_return false;
        co_await platform::NextFrame();
    }
    co_return true;
}

}  // namespace hw::core
