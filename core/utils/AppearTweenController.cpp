/*
 * Runs a staggered appear or disappear cascade over a list of items, each with a captured rest
 * pose and its own delay. PlayTween builds a sequence of move and scale tweens between the hidden
 * and the rest pose, while SetProgress computes the same kind of pose directly for a given point.
 * Both fill the list from the children first if it is empty. Completion callbacks gather in one
 * list that outlives a replaced play and is emptied when a play completes or the component is
 * disabled.
 */
#include "core/utils/AppearTweenController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"

namespace hw::core {

using platform::Vector3;

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

// The target's current local position and scale become its rest pose, so capture it while it
// stands where it should end up.
std::shared_ptr<AppearTweenController::TweenData> AppearTweenController::TweenData::Capture(
    platform::Transform& target, float delay) {
    auto item = std::make_shared<TweenData>();
    item->target = &target;
    item->delay = delay;
    item->originalPosition = target.localPosition();
    item->originalScale = target.localScale();
    return item;
}

AppearTweenController::~AppearTweenController() {
    Stop();
}

void AppearTweenController::FillIfEmpty() {
    // A list that already has items is left alone, so children added later are not picked up. With
    // an interval of 0.1 the first three children get delays 0, 0.1 and 0.2.
    if (!tweenData.empty()) return;
    platform::Transform& root = transform();
    for (int i = 0; i < root.childCount(); ++i)
        tweenData.push_back(TweenData::Capture(*root.GetChild(i), static_cast<float>(i) * interval));
}

const std::vector<std::shared_ptr<AppearTweenController::TweenData>>& AppearTweenController::GetTweenData() {
    FillIfEmpty();
    return tweenData;
}

int AppearTweenController::GetTweenDataCount() {
    FillIfEmpty();
    return static_cast<int>(tweenData.size());
}

void AppearTweenController::SetupSettings(float newInterval, float newDuration, Vector3 newStartOffset,
                                          platform::AnimationCurve newMoveCurve, Vector3 newStartScale,
                                          platform::AnimationCurve newScaleCurve, bool fillTweenData) {
    interval = newInterval;
    duration = newDuration;
    startOffset = newStartOffset;
    moveCurve = std::move(newMoveCurve);
    startScale = newStartScale;
    scaleCurve = std::move(newScaleCurve);
    // Without the fill flag, existing items keep the delays they had, even though the interval has
    // changed.
    if (!fillTweenData) return;
    if (tweenData.empty()) {
        FillIfEmpty();
        return;
    }
    // Only the delays are spaced anew; the captured rest poses stay. A null item still uses up its
    // place in the spacing.
    for (std::size_t i = 0; i < tweenData.size(); ++i) {
        if (tweenData[i]) tweenData[i]->delay = static_cast<float>(i) * interval;
    }
}

void AppearTweenController::SetupSettings(float newInterval, float newDuration) {
    SetupSettings(newInterval, newDuration, startOffset, moveCurve, startScale, scaleCurve, true);
}

void AppearTweenController::Stop() {
    // The waiting callbacks are left in their list, which lets PlayTween replace a play and still
    // honour them.
    if (play_) play_->Kill();
    play_.reset();
}

void AppearTweenController::OnDisable() {
    Stop();
    // Dropped so that callbacks of an interrupted play do not run after a later, unrelated one.
    onComplete_.clear();
}

void AppearTweenController::OnDestroy() {
    OnDisable();
}

void AppearTweenController::PlayTween(std::function<void()> onComplete, OnItemTween onItemTween,
                                      bool isReverse, float delay) {
    // Must come before any item is moved, or the hidden pose would be captured as the rest pose.
    FillIfEmpty();
    if (onComplete) onComplete_.push_back(std::move(onComplete));
    Stop();

    auto sequence = platform::TweenManager::CreateSequence();
    for (const std::shared_ptr<TweenData>& item : tweenData) {
        if (!item || !item->target) continue;
        platform::Transform& target = *item->target;
        const Vector3 hiddenPosition = item->originalPosition + startOffset;
        // Items take their starting pose now, before any delay, so in a forward play the later
        // ones wait hidden instead of standing visible until their turn.
        if (item->enableMovement)
            target.SetLocalPosition(isReverse ? item->originalPosition : hiddenPosition);
        if (item->enableScaling) target.SetLocalScale(isReverse ? item->originalScale : startScale);

        if (item->enableMovement) {
            auto move = platform::TransformTweens::LocalMove(
                target, isReverse ? hiddenPosition : item->originalPosition, duration);
            move->SetEase(moveCurve);
            sequence->Insert(item->delay, move);
        }
        if (item->enableScaling) {
            auto scale = platform::TransformTweens::Scale(
                target, isReverse ? startScale : item->originalScale, duration);
            scale->SetEase(scaleCurve);
            // The item callback hangs on the scale tween, so items with scaling disabled do not
            // report. The weak reference covers a target destroyed before its tween ends.
            if (onItemTween) {
                platform::WeakRef<platform::Transform> ref(&target);
                scale->OnComplete([ref, onItemTween] {
                    if (platform::Transform* t = ref.Get()) onItemTween(t->position());
                });
            }
            sequence->Insert(item->delay, scale);
        }
    }
    platform::WeakRef<AppearTweenController> self(this);
    sequence->SetDelay(delay).SetTarget(this).SetLink(self).OnComplete([self] {
        AppearTweenController* controller = self.Get();
        if (!controller) return;
        // Moved out before the calls, so a callback may start another play and queue its own
        // callback without disturbing this loop.
        std::vector<std::function<void()>> callbacks = std::move(controller->onComplete_);
        controller->onComplete_.clear();
        for (auto& callback : callbacks) callback();
    });
    play_ = sequence;
}

void AppearTweenController::SetProgress(float t) {
    FillIfEmpty();
    if (tweenData.empty()) return;
    // The last item's delay sets the length of the cascade, which assumes no earlier item has a
    // longer one.
    const float last = tweenData.back() ? tweenData.back()->delay : 0.0f;
    const float span = (last + duration) * t;
    for (const std::shared_ptr<TweenData>& item : tweenData) {
        if (!item) {
            platform::Log::Error("Error tween data or tween itself is null!");
            continue;
        }
        if (!item->target) continue;
        // A zero duration jumps: an item is hidden until its moment, then shown.
        const float local =
            duration > 0 ? Clamp01((span - item->delay) / duration) : (span >= item->delay ? 1.0f : 0.0f);
        const float m = Clamp01(moveCurve.Evaluate(local));
        // The offset shrinks as m grows: at m 0.25 an offset of -100 still leaves -75, and at 1
        // the item is at rest.
        item->target->SetLocalPosition(item->originalPosition + startOffset * (1 - m));
        const float s = Clamp01(scaleCurve.Evaluate(local));
        item->target->SetLocalScale(startScale + (item->originalScale - startScale) * s);
    }
}

}  // namespace hw::core
