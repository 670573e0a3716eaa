/*
 * Animates one progress value with a linear tween and spreads it over the records. Simulate and
 * SimulateReverse both go through Run, which resets the per-run state, shows the starting pose and
 * starts the tween; each update then stores the progress, poses the records through Apply and
 * reports started ones through Announce.
 */
#include "core/utils/ATweenController.h"

#include <algorithm>
#include <cmath>

#include "core/utils/ABaseTween.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"

namespace hw::core {

namespace {

constexpr const char* kNoTween = "Error tween data or tween itself is null!";

}  // namespace

ATweenController::~ATweenController() {
    // Run registers its tween with this object as the target, which is how KillAll finds it.
    platform::TweenManager::KillAll(this);
}

void ATweenController::Simulate(std::function<void()> callback, TweenCallback tweenCallback,
                                const platform::AnimationCurve* /*curve*/) {
    Run(0, 1, std::move(callback), std::move(tweenCallback));
}

void ATweenController::SimulateReverse(std::function<void()> callback, TweenCallback tweenCallback) {
    Run(1, 0, std::move(callback), std::move(tweenCallback));
}

void ATweenController::SetCurve(const platform::AnimationCurve& curve) {
    for (TweenData& record : tweensData) {
        if (!record.tween) {
            platform::Log::Error(kNoTween);
            continue;
        }
        record.tween->SetCurve(curve);
    }
}

void ATweenController::Run(float from, float to, std::function<void()> callback,
                           TweenCallback tweenCallback) {
    tweenCallback_ = std::move(tweenCallback);
    // Sized afresh for each run, so records added since the last one get a flag and all can be
    // announced again.
    tweensStatus.assign(tweensData.size(), false);
    progress = from;
    // Shows the starting pose at once, without waiting for the tween's first update.
    Apply();

    // Ends the earlier run's tween before the new one exists; two together would both write
    // progress.
    platform::TweenManager::KillAll(this);
    platform::WeakRef<ATweenController> self(this);
    auto tween = platform::TweenManager::To<float>([from] { return from; },
                                                   [self](float value) {
                                                       if (ATweenController* controller = self.Get()) {
                                                           controller->progress = value;
                                                           controller->Apply();
                                                           controller->Announce();
                                                       }
                                                   },
                                                   to, totalDuration * std::fabs(to - from));
    // Linear, because easing belongs to each record's own curve; another ease here would be
    // applied on top of it.
    tween->SetEase(platform::Ease::Linear).SetTarget(this).SetLink(self);
    if (callback) tween->OnComplete(std::move(callback));
}

void ATweenController::Apply() {
    const float time = totalDuration * progress;
    for (const TweenData& record : tweensData) {
        if (!record.tween) {
            platform::Log::Error(kNoTween);
            continue;
        }
        // A record of no length is either not begun or done.
        const float local = record.duration > 0
                                ? std::clamp((time - record.delay) / record.duration, 0.0f, 1.0f)
                                : (time >= record.delay ? 1.0f : 0.0f);
        record.tween->Process(local);
    }
}

void ATweenController::Announce() {
    const float time = totalDuration * progress;
    for (std::size_t i = 0; i < tweensData.size() && i < tweensStatus.size(); ++i) {
        // The comparison is strict, so a record with delay 0 is announced once time has moved past
        // 0, not at 0 itself.
        if (tweensStatus[i] || !(tweensData[i].delay < time)) continue;
        tweensStatus[i] = true;
        if (tweenCallback_) tweenCallback_(static_cast<int>(i));
    }
}

}  // namespace hw::core
