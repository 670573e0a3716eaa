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

// The pointing hand over one place of the screen until the player presses it (when it is a button), or
// until the hint has been shown long enough. There is one hand: a hint waits while another holds it. A
// target still hidden (a feature's button shows itself a moment after the unlock, a menu opens a frame
// late) is waited for a little; a target that is missing, or still hidden then, is logged and the hint
// ends, so nothing waits on a target that is not there.
class HandHint {
  public:
    using Callback = std::function<void()>;
    // The place to point at now, or none while it is not there (yet).
    using Finder = std::function<platform::GameObject*()>;
    static constexpr double kShowSeconds = 4.0;
    static constexpr double kWaitForTargetSeconds = 3.0;

    HandHint() = default;
    ~HandHint();
    HandHint(const HandHint&) = delete;
    HandHint& operator=(const HandHint&) = delete;

    // The button at a UI path. `who` names the tutorial in the log. seconds <= 0 waits for the press
    // alone; done may be empty.
    void Show(const std::string& who, const std::string& path, Callback done, double seconds = kShowSeconds);
    // A target found anew each frame until it is there and shown; `what` names it in the log. A target
    // without a button is shown for `seconds` (a target that cannot be pressed needs seconds > 0).
    void ShowFound(const std::string& who, const std::string& what, Finder find, Callback done,
                   double seconds = kShowSeconds);
    // Hides the hand and forgets the target; the pending callback is not called.
    void Cancel();
    // Hides the hand and gives it up, but still hears a press of the button (one that is being pressed
    // now, whose own listeners come first) until Cancel.
    void Withdraw();
    // Shown or waiting to be.
    bool IsShown() const { return active_; }
    // Whether the hand is this hint's now.
    bool HoldsTheHand() const { return Owner() == this; }
    // Whether the last hint ended with the press of its button (rather than its time or a missing target).
    bool WasPressed() const { return pressed_; }

  private:
    static HandHint*& Owner();
    bool TryPoint(double seconds);
    void ReleaseHand();
    void Finish(bool pressed);

    Callback done_;
    Finder find_;
    bool active_ = false;
    bool pressed_ = false;
    platform::WeakRef<platform::GameObject> target_;
    platform::WeakRef<platform::Button> button_;
    platform::UiEvent<>::ListenerId clickListener_ = 0;
    platform::Disposable timer_;
    platform::Disposable waitForTarget_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::tutorials
