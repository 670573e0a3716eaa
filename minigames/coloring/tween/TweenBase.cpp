/*
 * Runs the clock behind the tweens. Play sets the direction and shows the first step, Update
 * advances value_ from 0 to 1, and both go through Progress, which tells the listeners, lets the
 * subclass write its property and then handles repeats. value_ rises in both directions; direction
 * only decides how it is read.
 */
#include "minigames/coloring/tween/TweenBase.h"

#include <algorithm>

#include "platform/runtime/FrameLoop.h"

namespace hw::minigames::coloring {

void TweenBase::Initialize() {
    if (initialized_) return;
    // Set before anything else, since playOnCreation leads through Play and Progress back into
    // this method.
    initialized_ = true;
    defaultPlaybackTime_ = playbackTime;
    // Has to precede the play below, which already writes to the targets found here.
    OnInitialized();
    if (playOnCreation) {
        if (playbackDirection == PlaybackDirection::FORWARD)
            PlayForward(true);
        else
            PlayBackward(true);
    }
}

void TweenBase::Update() {
    if (!isPlaying_) return;
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    float dt = loop ? (unscaledTime ? loop->UnscaledDeltaTime() : loop->DeltaTime()) : 0.0f;
    // At 0.3 seconds, a frame of 0.03 adds 0.1. A playback time of 0 or less finishes in one
    // update.
    value_ = playbackTime > 0 ? std::clamp(value_ + dt / playbackTime, 0.0f, 1.0f) : 1.0f;
    Progress(value_, playbackDirection);
}

void TweenBase::Play(PlaybackDirection direction, bool resetValue) {
    // A forward play turned at 0.3 goes on backward from 0.7, which is the same point.
    if (resetValue)
        value_ = 0;
    else if (value_ != 0)
        value_ = 1 - value_;  // a play turned half-way goes on from the point shown
    // Set before Progress, so that a listener calling StopTween is not overruled.
    isPlaying_ = true;
    playbackDirection = direction;
    Progress(value_, direction);
}

void TweenBase::PlayForward(bool resetValue) {
    Play(PlaybackDirection::FORWARD, resetValue);
}

void TweenBase::PlayBackward(bool resetValue) {
    Play(PlaybackDirection::BACKWARD, resetValue);
}

void TweenBase::Toggle(bool reset) {
    if (playbackDirection == PlaybackDirection::FORWARD)
        PlayBackward(reset);
    else
        PlayForward(reset);
}

void TweenBase::StopTween(bool reset) {
    // value_ is kept, so a later play without reset starts from it.
    isPlaying_ = false;
    if (reset) OnReset();
}

void TweenBase::Progress(float value, PlaybackDirection direction) {
    // Lets a tween be played before its Awake.
    Initialize();
    float reported = direction == PlaybackDirection::FORWARD ? value : 1 - value;
    onProgress.Invoke(reported);
    _onProgress.Invoke(reported);
    AtProgress(value, direction);
    // Repeats come after AtProgress because Blend clears isPlaying_ at 1 and the new play must set
    // it again.
    if (value < 1) return;
    switch (repeat) {
        case RepeatType::PING_PONG:
            // The opposite direction at 0 shows the point just reached, so there is no jump.
            Toggle(true);
            break;
        case RepeatType::ZERO_TO_ONE:
            if (direction == PlaybackDirection::BACKWARD)
                PlayBackward(true);
            else
                PlayForward(true);
            break;
        case RepeatType::NONE:
            break;
    }
}

float TweenBase::Blend(float value, bool clamped) {
    float t = curve.Evaluate(value >= 1 ? 1.0f : value);
    if (value >= 1) isPlaying_ = false;
    return clamped ? std::clamp(t, 0.0f, 1.0f) : t;
}

}  // namespace hw::minigames::coloring
