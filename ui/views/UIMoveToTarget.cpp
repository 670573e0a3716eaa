/*
 * Drives a flight with a single 0 to 1 tween that sets the object's position, scale and alpha on
 * each step. A second tween of the same length carries the particles along, and completion of the
 * first hides them, punches the target and runs the callback. Weak references let the object,
 * target, group or particles be destroyed during the flight.
 */
#include "ui/views/UIMoveToTarget.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"

namespace hw::ui {

using platform::Vector3;

void UIMoveToTarget::MoveTo(platform::Transform* objectToMove, platform::Transform* target,
                            std::function<void()> callback, platform::CanvasGroup* canvasGroup) {
    // With a null object or target nothing moves and the callback is not run.
    if (!objectToMove || !target) return;
    // Both ends are taken in this component's local space before the object is reparented.
    // SetParent with false keeps the old local values, which mean another place under the new
    // parent, so the start position is written back afterwards.
    const Vector3 end = transform().InverseTransformPoint(target->position()) + offsetTarget;
    const Vector3 start = transform().InverseTransformPoint(objectToMove->position());

    objectToMove->SetParent(&transform(), false);
    objectToMove->SetLocalPosition(start);
    platform::WeakRef<platform::Transform> object(objectToMove);
    platform::WeakRef<platform::CanvasGroup> group(canvasGroup);

    if (particles) {
        particles->transform().SetPosition(transform().TransformPoint(start));
        particles->gameObject().SetActive(true);
        particles->Clear();
        platform::TweenManager::KillAll(particles);
        platform::WeakRef<platform::ParticleSystem> trail(particles);
        // The tween's own value is unused; it exists for its OnUpdate, which copies the object's
        // local position. That matches only if the particles share the object's parent space.
        platform::TweenManager::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, duration)
            ->SetTarget(particles)
            .OnUpdate([trail, object] {
                platform::ParticleSystem* p = trail.Get();
                platform::Transform* o = object.Get();
                if (p && o) p->transform().SetLocalPosition(o->localPosition());
            });
    }

    const Vector3 one{1, 1, 1};
    platform::WeakRef<platform::Transform> targetRef(target);
    platform::WeakRef<platform::ParticleSystem> trail(particles);
    platform::WeakRef<UIMoveToTarget> self(this);
    platform::TweenManager::To<float>(
        [] { return 0.0f; },
        [this, object, group, start, end, one](float t) {
            platform::Transform* o = object.Get();
            if (!o) return;
            // Path and scale use the clamped value, the curve and alpha the raw one. Halfway, with
            // a finishScale of 0.5, the scale is 0.75 and the alpha 0.5.
            float c = platform::Mathf::Clamp01(t);
            o->SetLocalPosition(start + (end - start) * c + movementOffset * movementOffsetCurve.Evaluate(t));
            o->SetLocalScale(one + (finishScale - one) * c);
            if (platform::CanvasGroup* g = group.Get()) g->SetAlpha(1 - t);
        },
        1.0f, duration)
        ->SetEase(platform::Ease::OutQuad)
        .SetLink(self)
        .OnComplete([this, targetRef, trail, one, callback = std::move(callback)] {
            if (platform::Transform* t = targetRef.Get()) {
                // Tweens on the target are dropped and its scale reset, so the punch starts from
                // rest.
                platform::TweenManager::KillAll(t);
                if (platform::ParticleSystem* p = trail.Get()) p->gameObject().SetActive(false);
                t->SetLocalScale(one);
                platform::TransformTweens::PunchScale(*t, targetPunch, 0.2f, 10, 1);
            } else if (platform::ParticleSystem* p = trail.Get()) {
                p->gameObject().SetActive(false);
            }
            if (callback) callback();
        });
}

}  // namespace hw::ui
