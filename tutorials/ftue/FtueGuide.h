#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/ui/Button.h"

namespace hw::platform {
class GameObject;
class Transform;
}  // namespace hw::platform

namespace hw::ui {
class TutorialHandView;
}

namespace hw::tutorials {

// What a first-time step shows the player: the hand, or the focus window, on the one thing to press, and
// the step's line of text. It waits for that press, or for a condition, and then hands on. No wait can
// wedge the game: a target that is missing, or stays hidden, is logged and the wait ends; a condition
// that may never come is waited for a bounded time. Whatever is still shown goes with Cancel (the step
// left with the scene) and no callback runs then.
class FtueGuide {
  public:
    using Callback = std::function<void()>;
    // The hand above the target, the mirrored hand below it (where the space above is taken), or the
    // focus window over it.
    enum class Pointer { Hand, HandBelow, Focus };

    // How long a target may stay hidden before the step goes on without it.
    static constexpr double kWaitForTargetSeconds = 5.0;

    // `who` names the step in the log.
    explicit FtueGuide(std::string who);
    ~FtueGuide();
    FtueGuide(const FtueGuide&) = delete;
    FtueGuide& operator=(const FtueGuide&) = delete;

    // Points at the button at the UI path and runs `then` once it is pressed. With the focus window
    // only that button takes a tap meanwhile. `textKey` (an entry of the first-time table) is the line
    // shown with it; empty shows none.
    void PointAt(const std::string& path, Pointer pointer, const std::string& textKey, Callback then);
    // The hand over a scene point (a ground button of the house): runs `then` once `pressed` holds, or
    // after `seconds` (the player may not be able to do it yet).
    void PointAtScene(platform::Transform* point, const std::string& textKey, std::function<bool()> pressed,
                      double seconds, Callback then);
    // Runs `then` after `seconds` (a glide the step lets play out).
    void After(double seconds, Callback then);
    // Runs `then` once `condition` holds, or after `seconds` at the latest.
    void WaitFor(std::function<bool()> condition, double seconds, Callback then);
    // The focus window over the whole screen with the step's line: a tap anywhere goes on.
    void TapToContinue(const std::string& textKey, Callback then);

    // Hides the hand, the focus window and the line, and drops every wait; no callback runs.
    void Cancel();

    // The UI path pointed at now; empty while nothing is.
    const std::string& Target() const { return target_; }
    // Whether the last PointAt ended with the press (not with its target missing or hidden).
    bool WasPressed() const { return pressed_; }
    // The guide that points at something now, if any (there is one hand and one focus window).
    static const FtueGuide* Showing() { return Current(); }

  private:
    static const FtueGuide*& Current();
    ui::TutorialHandView* Hand() const;
    bool TryPoint(const std::string& path, Pointer pointer);
    void Finish();
    void ShowText(const std::string& textKey);

    std::string who_;
    std::string target_;
    Callback then_;
    platform::WeakRef<platform::Button> button_;
    platform::UiEvent<>::ListenerId clickListener_ = 0;
    bool focusShown_ = false;
    bool handShown_ = false;
    bool reversedHand_ = false;
    bool pressed_ = false;
    platform::Disposable watch_;
    platform::Disposable timer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::tutorials
