/*
 * Runs the life of a single tween: waiting out the delay, starting, stepping through cycles,
 * finishing and being killed. A free tween is driven by Tick with frame times, a nested one by
 * SetNestedTime with a position on its sequence's span, and both end up in Render. User callbacks
 * may kill the tween at nearly any step, so active_ is tested again after calls that can reach
 * them. The punch offset and its rendering are at the end.
 */
#include "platform/engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hw::platform {

// The delay is not part of either result; NestedLength is the one that adds it.
float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(duration_);
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(duration_ * loops_);
}

float Tween::EasedProgress(int loop, double position) const {
    float p = duration_ > 0 ? static_cast<float>(position / duration_) : 1.0f;
    p = std::clamp(p, 0.0f, 1.0f);
    // Mirrored before easing, so an odd cycle retraces the same curve backwards: a quarter into
    // cycle 1, p turns from 0.25 into 0.75 and the ease is evaluated there.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) p = 1 - p;
    return curve_ ? curve_->Evaluate(p) : Evaluate(ease_, p, overshoot_);
}

Task<> Tween::AwaitCompletion() {
    if (!active_) return CompletedTask();
    // Created on the first request and shared by later ones; MarkKilled resolves it, so waiters
    // are released by completion and by a plain kill alike.
    if (!completion_) completion_.emplace();
    return completion_->GetTask();
}

void Tween::StartIfNeeded() {
    if (started_) return;
    // Set before the callbacks run, so an OnStart that completes the tween does not start it a
    // second time.
    started_ = true;
    Startup();
    if (onStart_) onStart_();
}

void Tween::Tick(float deltaTime, float unscaledDeltaTime) {
    if (!active_ || !playing_ || completed_) return;
    if (!LinkAlive()) {
        MarkKilled();
        return;
    }
    double dt = unscaled_ ? unscaledDeltaTime : deltaTime;
    if (delayLeft_ > 0) {
        delayLeft_ -= static_cast<float>(dt);
        if (delayLeft_ > 0) return;
        // Time beyond the delay counts as play time: with 0.1 s left and a step of 0.25 s,
        // delayLeft_ becomes -0.15 and the tween plays 0.15 s in this same tick.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    StartIfNeeded();
    if (!active_) return;
    if (duration_ <= 0) {
        Finish();
        return;
    }
    double total = position_ + dt;
    // One long frame may cross several cycles. With a duration of 0.5, position 0.4 and a step of
    // 0.7, total is 1.1, which gives two cycles and a new position of 0.1.
    auto cycles = static_cast<int>(std::floor(total / duration_));
    if (loops_ >= 0 && completedLoops_ + cycles >= loops_) {
        Finish();
        return;
    }
    AdvanceTo(completedLoops_ + cycles, total - cycles * duration_);
    if (active_ && onUpdate_) onUpdate_();
}

void Tween::AdvanceTo(int loop, double position) {
    while (completedLoops_ < loop) {
        // Shows the end state of each cycle passed before the next begins, so a long frame does
        // not skip it.
        Render(completedLoops_, duration_);
        if (!active_) return;
        ++completedLoops_;
        position_ = 0;
        OnLoopBegin(completedLoops_);
        if (!active_) return;
    }
    position_ = position;
    Render(completedLoops_, position);
}

void Tween::Finish() {
    auto self = weak_from_this().lock();  // a callback may drop the last outside reference
    // While this is set, Kill(true) from a callback returns at once instead of finishing again,
    // and a plain Kill stops the remaining callbacks.
    finishing_ = true;
    // For an endless tween LastLoop is the current cycle, so completing it goes to the end of that
    // cycle.
    AdvanceTo(LastLoop(), duration_);
    completed_ = true;
    if (active_ && onUpdate_) onUpdate_();
    if (active_ && onComplete_) onComplete_();
    finishing_ = false;
    MarkKilled();
}

void Tween::Kill(bool complete) {
    if (!active_ || parent_) return;
    if (finishing_) {
        // Already on its way to the end: a completing kill lets it finish; a plain one stops it here.
        if (!complete) MarkKilled();
        return;
    }
    if (complete && !completed_ && LinkAlive()) {
        StartIfNeeded();
        if (active_) Finish();
        return;
    }
    MarkKilled();
}

void Tween::MarkKilled() {
    if (!active_) return;
    auto self = weak_from_this().lock();
    // Cleared before any callback, so a Kill from inside OnKill returns early and OnKill runs only
    // once.
    active_ = false;
    playing_ = false;
    OnKilled();
    if (onKill_) onKill_();
    if (completion_) {
        auto source = *completion_;
        source.TrySetResult();
    }
}

void Tween::Release() {
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
    link_ = nullptr;
}

void Tween::SetNestedTime(double time, bool forward) {
    if (!active_) return;
    double length = NestedLength();
    time = std::clamp(time, 0.0, length);
    // A repeated time renders nothing and runs no callbacks. nestedTime_ begins at -1, so a first
    // move to 0 is not mistaken for a repeat.
    if (time == nestedTime_) return;
    // Within its delay an unstarted tween leaves the value alone, unless the span ends there too,
    // as with a zero duration.
    if (!started_ && time <= delay_ && !(time >= length)) return;
    if (!LinkAlive()) return;
    nestedTime_ = time;
    StartIfNeeded();
    if (!active_) return;
    double local = std::max(0.0, time - delay_);
    int lastLoop = loops_ < 0 ? 0 : loops_ - 1;
    bool atEnd = time >= length;
    // With delay 1, duration 2 and three loops the length is 7; time 4.5 gives local 3.5, so loop
    // 1 at position 1.5.
    int loop = atEnd || duration_ <= 0 ? lastLoop : std::min(lastLoop, static_cast<int>(local / duration_));
    double position = atEnd || duration_ <= 0 ? duration_ : local - loop * duration_;
    // Going forward passes through each cycle's end; going back, or into an earlier cycle, jumps
    // straight to the new state.
    if (forward && loop >= completedLoops_) {
        AdvanceTo(loop, position);
    } else {
        completedLoops_ = loop;
        position_ = position;
        Render(loop, position);
    }
    if (!active_) return;
    if (onUpdate_) onUpdate_();
    if (atEnd && !completed_) {
        completed_ = true;
        if (onComplete_) onComplete_();
    } else if (!atEnd) {
        // Moving away from the end lets OnComplete run again when the end is next reached.
        completed_ = false;
    }
}

PunchTweener::PunchTweener(Getter getter, Setter setter, Vector3 strength, float duration, int vibrato,
                           float elasticity)
    : Tween(duration, DefaultEase()),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(std::max(0, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

Vector3 PunchTweener::Offset(Vector3 strength, int vibrato, float elasticity, float p) {
    if (p <= 0 || p >= 1) return Vector3::Zero();
    // Swing i covers [i/n, (i+1)/n]: out on even swings, back past the start on odd ones, each one
    // smaller than the last so the motion dies out at p = 1.
    int swings = std::max(0, vibrato) + 1;
    // With vibrato 3 there are four swings. At p = 0.375 scaled is 1.5, so swing 1 is half done
    // with amplitude 0.75; elasticity 0.5 makes that -0.375, the sine is 1, and the offset is
    // -0.375 times the strength.
    float scaled = p * static_cast<float>(swings);
    int swing = std::min(swings - 1, static_cast<int>(scaled));
    float within = scaled - static_cast<float>(swing);
    float amplitude = 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
    if (swing % 2 == 1) amplitude *= -elasticity;
    constexpr float kPi = 3.14159265358979f;
    return strength * (amplitude * std::sin(within * kPi));
}

void PunchTweener::Render(int loop, double position) {
    // The end skips the easing, because a custom curve need not reach 1 there. With p = 1 the
    // offset is zero and the start value itself is written.
    bool atEnd = duration_ <= 0 || position >= duration_;
    float p = atEnd ? 1.0f : EasedProgress(loop, position);
    setter_(start_ + Offset(strength_, vibrato_, elasticity_, p));
}

}  // namespace hw::platform
