/*
 * Each enable starts a fresh one-shot timer that plays whichever of the two players is set;
 * disabling or destroying cancels it.
 */
#include "core/utils/DelayedStartAnimation.h"

#include "platform/engine/Animator.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Random.h"

namespace hw::core {

void DelayedStartAnimation::OnEnable() {
    wait_.Dispose();
    if (!animation && !animator) return;
    const float seconds = useRandomDelay ? platform::Random::Range(delayRange.x, delayRange.y) : delay;
    // The callback holds a weak reference, so it does nothing if the component is gone.
    platform::WeakRef<DelayedStartAnimation> self(this);
    wait_ = platform::Observables::Timer(seconds).Subscribe([self](platform::Unit) {
        if (DelayedStartAnimation* view = self.Get()) view->Play();
    });
}

void DelayedStartAnimation::OnDisable() {
    wait_.Dispose();
}

void DelayedStartAnimation::Play() {
    // Releases the finished wait, so IsWaiting turns false.
    wait_.Dispose();
    if (animator) animator->SetTrigger(trigger);
    if (animation) animation->Play(clip);
}

}  // namespace hw::core
