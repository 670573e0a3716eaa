#pragma once

#include "platform/runtime/Task.h"

namespace hw::core {

// Holds deep-link actions back until the game opens it.
class DeepLinkExecutionBarrier {
  public:
    bool IsOpen() const { return isOpen_; }
    // Done at once when open, else when Open is called.
    platform::Task<> WaitAsync() const { return tcs_.GetTask(); }
    void Open() {
        if (isOpen_) return;
        isOpen_ = true;
        tcs_.TrySetResult();
    }
    // Closed again; waiters of the replaced source are left waiting.
    void Reset() {
        isOpen_ = false;
        tcs_ = platform::CompletionSource<>();
    }

  private:
    bool isOpen_ = false;
    platform::CompletionSource<> tcs_;
};

}  // namespace hw::core
