/*
 * Runs one current clip at a time on scaled game time, keeping a reusable state per clip name.
 * Play picks or creates the state, silences the previous one and makes it current; Update then
 * advances only that state, which fires its end callback.
 */
#include "platform/engine/ClipPlayer.h"

#include "platform/runtime/FrameLoop.h"

namespace hw::platform {

void ClipState::Restart(float fade) {
    time_ = 0;
    faded_ = 0;
    fade_ = fade > 0 ? fade : 0;
    playing_ = true;
    ended_ = false;
}

void ClipState::Advance(float seconds) {
    if (!playing_) return;
    faded_ += seconds;
    time_ += seconds * speed_;
    // Once ended_ is set this returns early, so the callback cannot fire twice.
    if (clip_.loop || ended_ || time_ < clip_.length) return;
    ended_ = true;
    time_ = clip_.length;
    if (onEnd_) {
        auto onEnd = onEnd_;  // the callback may play another clip, which clears this one's events
        onEnd();
    }
}

ClipState& ClipPlayer::Play(const AnimationClip& clip, float fadeDuration) {
    ClipState* state = nullptr;
    for (auto& s : states_)
        if (s->clip_.name == clip.name) state = s.get();
    if (!state) {
        states_.push_back(std::unique_ptr<ClipState>(new ClipState(clip)));
        state = states_.back().get();
    }
    // States are matched by name alone, so the length and loop flag are refreshed from the
    // caller's clip.
    state->clip_.length = clip.length;
    state->clip_.loop = clip.loop;
    if (current_ && current_ != state) current_->playing_ = false;
    if (!(state == current_ && state->playing_ && !state->ended_)) state->Restart(fadeDuration);
    // Runs on every Play, so a callback has to be set on the returned state afterwards.
    state->ClearEvents();
    current_ = state;
    return *state;
}

void ClipPlayer::Stop() {
    if (current_) current_->playing_ = false;
    current_ = nullptr;
}

bool ClipPlayer::IsPlaying(std::string_view clipName) const {
    return current_ && current_->playing_ && !current_->ended_ && current_->clip_.name == clipName;
}

void ClipPlayer::Advance(float seconds) {
    if (current_) current_->Advance(seconds);
}

void ClipPlayer::Update() {
    FrameLoop* loop = FrameLoop::Current();
    if (loop) Advance(loop->DeltaTime());
}

}  // namespace hw::platform
