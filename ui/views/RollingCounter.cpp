/*
 * Rolls through a list of texts with two labels that take turns in view as their container slides.
 * Initialize must come first, as it stores the texts and both container positions. SetValue then
 * either snaps through ShowCurrent or hands over to RollTo, which queues one slide per step in a
 * single sequence. currentIndex_ keeps the old value until that sequence completes.
 */
#include "ui/views/RollingCounter.h"

#include <utility>

#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"

namespace hw::ui {

void RollingCounter::Initialize(std::vector<std::string> values) {
    values_ = std::move(values);
    valuesCount_ = static_cast<int>(values_.size());
    // The two are crossed because the container moves against its labels: with labels at 50 and
    // -50, the container at -50 brings the top one to 0.
    if (top) positionBottom_ = top->transform().localPosition();
    if (bottom) positionTop_ = bottom->transform().localPosition();
    currentIndex_ = 0;
    SetValue(0, true, RollDirection::Forward);
}

bool RollingCounter::IsRolling() const {
    // A completed roll leaves rollTween_ set, so the pointer alone does not tell.
    return rollTween_ && rollTween_->IsActive();
}

void RollingCounter::StopRoll() {
    if (rollTween_) rollTween_->Kill();
    rollTween_.reset();
}

void RollingCounter::ShowCurrent(int index) {
    if (top) top->SetText(values_[static_cast<std::size_t>(index)]);
    if (container) container->SetLocalPosition(positionTop_);
}

void RollingCounter::SetValue(int index, bool immediately, RollDirection direction) {
    if (valuesCount_ <= 0) {
        platform::Log::Warning("RollingCounter not initialized or has empty values.");
        return;
    }
    const int n = valuesCount_;
    // The remainder of a negative index is negative, hence the added n: with 5 values, -1 gives 4
    // and 7 gives 2.
    const int idx = (n + index % n) % n;
    if (immediately) {
        StopRoll();
        currentIndex_ = idx;
        ShowCurrent(idx);
        return;
    }
    if (idx == currentIndex_) return;
    if (IsRolling()) {
        // The interrupted roll snaps back to the index it started from, so the new one begins with
        // matching labels.
        StopRoll();
        ShowCurrent(currentIndex_);
    }
    RollTo(idx, direction);
}

void RollingCounter::RollTo(int target, RollDirection direction) {
    const int n = valuesCount_;
    const int cur = currentIndex_;
    // Both distances wrap: with 10 values, from 8 to 1 is 3 steps forward or 7 backward. Shortest
    // takes the smaller and goes forward on a tie.
    const int forward = (target - cur + n) % n;
    const int backward = (cur - target + n) % n;
    int steps = 0;
    int step = 1;
    switch (direction) {
        case RollDirection::Forward:
            steps = forward;
            break;
        case RollDirection::Backward:
            steps = backward;
            step = -1;
            break;
        default:
            if (backward < forward) {
                steps = backward;
                step = -1;
            } else {
                steps = forward;
            }
            break;
    }
    if (steps == 0) return;

    // The pauses between steps come on top of rollDuration: 3 steps in 1 second with 0.05 pauses
    // take 1.1 seconds.
    const float stepTime = rollDuration / static_cast<float>(steps);
    auto sequence = platform::TweenManager::CreateSequence();
    int a = cur;
    for (int k = 0; k < steps; ++k) {
        const int next = (a + step + n) % n;
        const std::string& from = values_[static_cast<std::size_t>(a)];
        const std::string& to = values_[static_cast<std::size_t>(next)];
        const bool up = rollUpwards;
        // The texts are captured by copy, so the queued steps do not depend on values_ staying
        // unchanged.
        sequence->AppendCallback([this, from, to, up] {
            if (top) top->SetText(up ? from : to);
            if (bottom) bottom->SetText(up ? to : from);
            if (container) container->SetLocalPosition(up ? positionTop_ : positionBottom_);
        });
        if (container) {
            auto move = platform::TransformTweens::LocalMove(*container, up ? positionBottom_ : positionTop_,
                                                             stepTime);
            move->SetEase(rollEase);
            sequence->Append(move);
        } else {
            sequence->AppendInterval(stepTime);
        }
        if (k + 1 < steps && delayBetweenRolls > 0) sequence->AppendInterval(delayBetweenRolls);
        a = next;
    }
    // The callbacks hold a plain this, so the sequence must not outlive the component; OnDestroy
    // stops it too.
    sequence->SetLink(platform::WeakRef<RollingCounter>(this));
    sequence->OnComplete([this, target] { currentIndex_ = target; });
    rollTween_ = sequence;
}

void RollingCounter::OnDestroy() {
    StopRoll();
}

}  // namespace hw::ui
