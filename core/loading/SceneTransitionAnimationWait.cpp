/*
 * Turns a callback-style animation into an awaitable task. The callback, the cancellation and the
 * timeout race to complete one shared source, and the first to arrive decides how the wait ends.
 */
#include "core/loading/SceneTransitionAnimationWait.h"

#include <memory>
#include <utility>

#include "platform/engine/TweenManager.h"
#include "platform/runtime/Log.h"

namespace hw::core {

namespace {

// Stops the timeout call on every way out, including a cancellation thrown from the wait.
struct KillOnExit {
    std::shared_ptr<platform::Sequence> tween;
    ~KillOnExit() {
        if (tween && tween->IsActive()) tween->Kill();
    }
};

}  // namespace

platform::Task<> WaitForTransitionAnimation(std::function<void(std::function<void()>)> start,
                                            platform::CancellationToken cancellationToken,
                                            std::string timeoutWarning) {
    platform::CompletionSource<> done;
    platform::CancellationRegistration registration =
        cancellationToken.Register([done]() mutable { done.TrySetCanceled(); });
    KillOnExit timeout{platform::TweenManager::DelayedCall(
        kSceneTransitionAnimationTimeoutSeconds,
        [done, warning = std::move(timeoutWarning)]() mutable {
            // True only if the timeout came first, so a finished animation logs no warning.
            if (done.TrySetResult()) platform::Log::Warning(warning);
        },
        true)};
    // Started last, so an animation that reports its end at once is handled too.
    start([done]() mutable { done.TrySetResult(); });
    co_await done.GetTask();
}

}  // namespace hw::core
