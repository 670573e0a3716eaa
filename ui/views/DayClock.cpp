/*
 * Turns both clock hands to the angle of a day period, either at once with SetTime or as a spin
 * with RotateArrows. Both stop the running spin first, and disabling the component stops it too.
 */
#include "ui/views/DayClock.h"

#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Random.h"

namespace hw::ui {
namespace {

void SetZ(platform::Transform* hand, float angle) {
    if (!hand) return;
    platform::Vector3 e = hand->localEulerAngles();
    hand->SetLocalEulerAngles({e.x, e.y, angle});
}

}  // namespace

float DayClock::GetAngleForTime(core::DayTimeType time) {
    // A quarter turn back per step: value 0 gives 90 degrees, 1 gives 0 and 2 gives -90.
    return 90.0f - 90.0f * static_cast<float>(static_cast<int>(time));
}

float DayClock::RandomOffset() const {
    return platform::Random::Range(-randomnessRange, randomnessRange);
}

void DayClock::StopSpin() {
    if (rotationSequence_) rotationSequence_->Kill();
    rotationSequence_.reset();
}

void DayClock::SetTime(core::DayTimeType time) {
    StopSpin();
    if (bigArrow) platform::TweenManager::KillAll(bigArrow);
    if (smallArrow) platform::TweenManager::KillAll(smallArrow);
    // One random offset serves both hands, so they stay aligned.
    const float angle = GetAngleForTime(time) + RandomOffset();
    SetZ(bigArrow, angle);
    SetZ(smallArrow, angle);
}

void DayClock::RotateArrows(core::DayTimeType finalTime, int daysToSkip) {
    StopSpin();
    // Whole turns do not change where the hands rest: two days add 720 degrees, or -720 when
    // reversed.
    const float turns = 360.0f * static_cast<float>(daysToSkip) * (reverseDirection ? -1.0f : 1.0f);
    const float end = GetAngleForTime(finalTime) + RandomOffset() + turns;
    auto sequence = platform::TweenManager::CreateSequence();
    if (bigArrow) {
        auto tween = platform::TransformTweens::LocalRotateZ(*bigArrow, end, totalDuration);
        tween->SetEase(rollEase);
        sequence->Insert(0, tween);
    }
    if (smallArrow) {
        auto tween = platform::TransformTweens::LocalRotateZ(*smallArrow, end, totalDuration);
        tween->SetEase(rollEase);
        // The small hand starts later, so with the default values the sequence lasts 1.05 seconds.
        sequence->Insert(delayBetweenRolls, tween);
    }
    sequence->SetLink(platform::WeakRef<DayClock>(this));
    rotationSequence_ = sequence;
}

void DayClock::OnDisable() {
    StopSpin();
}

}  // namespace hw::ui
