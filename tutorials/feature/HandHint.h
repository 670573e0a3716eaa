#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/ui/Button.h"

namespace hw::platform {
class GameObject;
}

namespace hw::tutorials {

// The pointing hand over one HUD button until the player presses it, or until the hint has been shown
// long enough. There is one hand: a hint waits while another holds it. A button still hidden (a
// feature's button shows itself a moment after the unlock) is waited for a little; a target that is
// missing, or still hidden then, is logged and the hint ends, so nothing waits on a button that is not
// there.
class HandHint {
  public:
    using Callback = std::function<void()>;
    static constexpr double kShowSeconds = 4.0;
    static constexpr double kWaitForTargetSeconds = 3.0;

    HandHint() = default;
    ~HandHint();
    HandHint(const HandHint&) = delete;
    HandHint& operator=(const HandHint&) = delete;

    // `who` names the tutorial in the log. seconds <= 0 waits for the press alone; done may be empty.
    void Show(const std::string& who, const std::string& path, Callback done, double seconds = kShowSeconds);
    // Hides the hand and forgets the button; the pending callback is not called.
    void Cancel();
    // Shown or waiting to be.
    bool IsShown() const { return active_; }
    // Whether the hand is this hint's now.
    bool HoldsTheHand() const { return Owner() == this; }

  private:
    static HandHint*& Owner();
    bool TryPoint(const std::string& path, double seconds);
    void Finish();

    Callback done_;
    bool active_ = false;
    platform::WeakRef<platform::Button> button_;
    platform::UiEvent<>::ListenerId clickListener_ = 0;
    platform::Disposable timer_;
    platform::Disposable waitForTarget_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::tutorials
