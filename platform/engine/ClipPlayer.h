#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace hw::platform {

class Animator;

// An animation clip as data: a name, a length in seconds and whether it loops.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
};

// One clip's playback inside a ClipPlayer. Its end event fires once, when the clip has played its
// length (at the state's speed) of game time; a looping clip never ends.
class ClipState {
  public:
    const AnimationClip& clip() const { return clip_; }
    // The clip length at this state's speed.
    float Length() const { return speed_ > 0 ? clip_.length / speed_ : clip_.length; }
    float time() const { return time_; }
    float NormalizedTime() const { return clip_.length > 0 ? time_ / clip_.length : 1; }
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    // The fade-in weight, 0..1.
    float weight() const { return fade_ > 0 ? std::min(1.0f, faded_ / fade_) : 1.0f; }
    bool IsPlaying() const { return playing_; }
    bool HasEnded() const { return ended_; }

    void SetOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }
    void ClearEvents() { onEnd_ = nullptr; }

  private:
    friend class ClipPlayer;
    explicit ClipState(AnimationClip clip) : clip_(std::move(clip)) {}
    void Restart(float fade);
    void Advance(float seconds);

    AnimationClip clip_;
    std::function<void()> onEnd_;
    float time_ = 0, speed_ = 1, fade_ = 0, faded_ = 0;
    bool playing_ = false, ended_ = false;
};

// Plays clips on a model, one at a time, cross-fading over the given time. It runs on game time while
// enabled; disabling it pauses the playing clip where it is.
class ClipPlayer : public Component {
  public:
    ClipPlayer() = default;

    // Plays `clip`, fading in over `fadeDuration`. A clip already playing (and not ended) goes on where
    // it is; otherwise it starts from 0. Either way its events are cleared for the caller to set.
    ClipState& Play(const AnimationClip& clip, float fadeDuration = 0);
    void Stop();
    bool IsPlaying(const AnimationClip& clip) const { return IsPlaying(clip.name); }
    bool IsPlaying(std::string_view clipName) const;
    ClipState* CurrentState() const { return current_; }
    // Moves playback on by `seconds` of game time; Update does this every frame.
    void Advance(float seconds);

    Animator* animator() const { return animator_; }
    void SetAnimator(Animator* animator) { animator_ = animator; }

  protected:
    void Update() override;

  private:
    std::vector<std::unique_ptr<ClipState>> states_;  // one per clip name, reused
    ClipState* current_ = nullptr;
    Animator* animator_ = nullptr;
};

}  // namespace hw::platform
