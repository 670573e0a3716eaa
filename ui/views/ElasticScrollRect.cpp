/*
 * Holds a horizontal scroll view inside a window while it is dragged and tweens it to a target
 * once let go. The drag handlers only set state; LateUpdate does the work, clamping during a drag
 * and otherwise starting a snap when the position is off target. Snap tweens are filed under this
 * component, which is how a new drag kills them. Turning the mode off hands the movement back to
 * the scroll view.
 */
#include "ui/views/ElasticScrollRect.h"

#include <cmath>

#include "platform/engine/Math.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"

namespace hw::ui {

void ElasticScrollRect::Awake() {
    scrollRect_ = GetComponent<platform::ScrollRect>();
    SetScrollElastic(false);
}

void ElasticScrollRect::OnEnable() {
    OnValidate();
}

void ElasticScrollRect::OnValidate() {
    // Clamping needs min <= max. A min of 0.7 with a max of 0.4 becomes 0.4, and the target then
    // becomes 0.4 too.
    if (minNormalizedPosition > maxNormalizedPosition) minNormalizedPosition = maxNormalizedPosition;
    ClampTarget();
}

void ElasticScrollRect::ClampTarget() {
    targetNormalizedPosition =
        platform::Mathf::Clamp(targetNormalizedPosition, minNormalizedPosition, maxNormalizedPosition);
}

void ElasticScrollRect::SetScrollElastic(bool elastic) {
    if (!scrollRect_) return;
    // In elastic mode this component does the clamping and the spring, so the view's own must be off.
    scrollRect_->SetMovementType(elastic ? platform::ScrollRect::MovementType::Elastic
                                         : platform::ScrollRect::MovementType::Unrestricted);
    scrollRect_->SetInertia(elastic);
}

void ElasticScrollRect::SetMinNormalizedPosition(float min) {
    minNormalizedPosition = platform::Mathf::Clamp01(min);
    if (minNormalizedPosition > maxNormalizedPosition) minNormalizedPosition = maxNormalizedPosition;
    ClampTarget();
}

void ElasticScrollRect::SetMaxNormalizedPosition(float max) {
    maxNormalizedPosition = platform::Mathf::Clamp01(max);
    // Here the new max wins: a max of 0.05 pulls a min of 0.1 down to 0.05, and the target with
    // it.
    if (minNormalizedPosition > maxNormalizedPosition) minNormalizedPosition = maxNormalizedPosition;
    ClampTarget();
}

void ElasticScrollRect::SetTargetNormalizedPosition(float target) {
    targetNormalizedPosition = target;
    ClampTarget();
}

void ElasticScrollRect::EnableElastic() {
    elasticEnabled_ = true;
    SetScrollElastic(false);
}

void ElasticScrollRect::DisableElastic() {
    elasticEnabled_ = false;
    // A snap under way jumps to its end first, so it no longer writes positions once the scroll
    // view moves by itself.
    if (snapTweener_ && snapTweener_->IsActive()) snapTweener_->Complete();
    snapTweener_.reset();
    isDragging_ = false;
    SetScrollElastic(true);
}

void ElasticScrollRect::OnBeginDrag(platform::PointerEventData&) {
    if (!elasticEnabled_ || !enabled()) return;
    // A snap still running would fight the finger over the position.
    platform::TweenManager::KillAll(this);
    snapTweener_.reset();
    isDragging_ = true;
}

void ElasticScrollRect::OnEndDrag(platform::PointerEventData&) {
    isDragging_ = false;
}

void ElasticScrollRect::LateUpdate() {
    if (!elasticEnabled_ || !scrollRect_) return;
    const float position = scrollRect_->horizontalNormalizedPosition();
    if (isDragging_) {
        const float clamped = platform::Mathf::Clamp(position, minNormalizedPosition, maxNormalizedPosition);
        if (clamped != position) scrollRect_->SetHorizontalNormalizedPosition(clamped);
        return;
    }
    // A target set during a snap waits here: the running tween ends at the old target, and a later
    // frame starts another to the new one.
    if (snapTweener_ && snapTweener_->IsActive()) return;
    if (std::fabs(position - targetNormalizedPosition) <= platform::Mathf::Epsilon) return;

    platform::TweenManager::CompleteAll(this);
    // The tween's callbacks may run after the scroll view is gone, so they reach it weakly.
    platform::WeakRef<platform::ScrollRect> scroll(scrollRect_);
    auto tween = platform::TweenManager::To<float>(
        [scroll] { return scroll.IsAlive() ? scroll.Get()->horizontalNormalizedPosition() : 0.0f; },
        [scroll](float value) {
            if (platform::ScrollRect* s = scroll.Get()) s->SetHorizontalNormalizedPosition(value);
        },
        targetNormalizedPosition, snapDuration);
    tween->SetEase(snapEase).SetTarget(this).SetLink(platform::WeakRef<ElasticScrollRect>(this));
    snapTweener_ = tween;
}

}  // namespace hw::ui
