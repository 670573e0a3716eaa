/*
 * Plays tweens and callbacks on one timeline. Building calls keep the items sorted by start time
 * and stretch duration_; once the sequence has started they leave the timeline unchanged. During
 * play, Render turns eased progress into a time and MoveTo carries the items from the last cursor
 * to it, while OnLoopBegin rewinds for loops that restart.
 */
#include "platform/engine/Sequence.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace hw::platform {

bool Sequence::Adopt(const TweenPtr& tween) {
    if (!tween || tween.get() == this) return false;
    if (tween->parent_ || tween->started_ || !tween->active_) {
        Log::Warning("[Sequence] A tween that already plays or ended cannot join a sequence");
        return false;
    }
    if (started_) {
        Log::Warning("[Sequence] A sequence cannot change once it plays");
        return false;
    }
    tween->parent_ = this;
    return true;
}

void Sequence::Place(Item item) {
    // Overlapping items extend the timeline only to the latest end: a tween of length 2 at 0
    // joined by one of length 3 gives 3, and the next Append starts there.
    double end = item.at + (item.tween ? item.tween->NestedLength() : 0);
    duration_ = std::max(duration_, end);
    lastAt_ = item.at;
    // Finds the place after items with an equal start time, so they stay in the order they were
    // added.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double at, const Item& other) { return at < other.at; });
    items_.insert(pos, std::move(item));
}

Sequence& Sequence::Append(TweenPtr tween) {
    return Insert(static_cast<float>(duration_), std::move(tween));
}

Sequence& Sequence::Join(TweenPtr tween) {
    return Insert(static_cast<float>(lastAt_), std::move(tween));
}

Sequence& Sequence::Insert(float at, TweenPtr tween) {
    if (!Adopt(tween)) return *this;
    Place({static_cast<double>(std::max(0.0f, at)), std::move(tween), nullptr});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (started_) return *this;
    lastAt_ = duration_;
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (started_ || seconds <= 0) return *this;
    for (auto& item : items_) item.at += seconds;
    duration_ += seconds;
    lastAt_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(static_cast<float>(duration_), std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (started_ || !callback) return *this;
    Place({static_cast<double>(std::max(0.0f, at)), nullptr, std::move(callback)});
    return *this;
}

void Sequence::Render(int loop, double position) {
    float p = EasedProgress(loop, position);
    MoveTo(p * duration_);
}

void Sequence::MoveTo(double time) {
    double from = cursor_;
    cursor_ = time;
    // Forward moves fire callbacks in (from, time], backward ones in [time, from). A callback at 1
    // fires on 0.5 to 1 but not again on 1 to 1.5.
    if (time >= from) {
        // active_ is tested on each step because a callback may kill the sequence midway.
        for (size_t i = 0; i < items_.size() && active_; ++i) {
            Item& item = items_[i];
            if (item.tween) {
                if (time >= item.at || item.tween->started_) item.tween->SetNestedTime(time - item.at, true);
            } else if (item.at > from && item.at <= time) {
                item.callback();
            }
        }
    } else {
        // Runs from last to first, so where tweens share a value the earliest one writes last.
        for (size_t i = items_.size(); i-- > 0 && active_;) {
            Item& item = items_[i];
            if (item.tween) {
                if (item.tween->started_) item.tween->SetNestedTime(time - item.at, false);
            } else if (item.at < from && item.at >= time) {
                item.callback();
            }
        }
    }
}

void Sequence::OnLoopBegin(int /*loop*/) {
    if (loopType() == LoopType::Yoyo) return;  // the timeline turns round where it stands
    // Restart (and Incremental, which a timeline cannot add up) rewinds silently to the start.
    for (size_t i = items_.size(); i-- > 0 && active_;) {
        Item& item = items_[i];
        if (item.tween && item.tween->started_) item.tween->SetNestedTime(0, false);
    }
    // Start times are clamped to 0 or more, so a cursor of -1 lets callbacks at 0 fire again in
    // the next loop.
    cursor_ = -1;
}

void Sequence::OnKilled() {
    for (auto& item : items_)
        if (item.tween) item.tween->MarkKilled();
}

void Sequence::Release() {
    Tween::Release();
    for (auto& item : items_) {
        if (item.tween) item.tween->Release();
        // Frees what the callback captured, which also breaks an ownership cycle if it holds this
        // sequence.
        item.callback = nullptr;
    }
}

}  // namespace hw::platform
