#pragma once

#include <memory>
#include <utility>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::life {

// Swaps in a fresh group and disposes the old one on the next turn of the frame loop, so a subscription
// that reports the end of a house event is not released from inside its own notification.
inline void DisposeLater(std::shared_ptr<platform::CompositeDisposable>& group) {
    auto old = std::exchange(group, std::make_shared<platform::CompositeDisposable>());
    if (platform::FrameLoop* loop = platform::FrameLoop::Current())
        loop->PostToMainThread([old] { old->Dispose(); });
    else
        old->Dispose();
}

}  // namespace hw::life
