#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"

namespace hw::minigames::coloring {

enum class PlaybackDirection { FORWARD = 0, BACKWARD = 1 };
enum class RepeatType { NONE = 0, ZERO_TO_ONE = 1, PING_PONG = 2 };

// The coloring book's own small tweens: one property driven from `from` to `to` over playbackTime,
// shaped by a curve, forward or backward, once, restarting or back and forth. The reported progress
// always says where the property stands between from (0) and to (1).
class TweenBase : public platform::Component {
  public:
    // Authored.
    PlaybackDirection playbackDirection = PlaybackDirection::FORWARD;
    platform::AnimationCurve curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    bool unscaledTime = false;
    float playbackTime = 0.3f;
    bool playOnCreation = false;
    RepeatType repeat = RepeatType::NONE;
    platform::EngineEvent<float> onProgress;   // listeners of the scene
    platform::EngineEvent<float> _onProgress;  // listeners added by code

    void Initialize();
    virtual void PlayForward(bool resetValue);
    virtual void PlayBackward(bool resetValue);
    void Toggle(bool reset);
    void StopTween(bool reset);
    void ResetPlaybackTime() { playbackTime = defaultPlaybackTime_; }
    void AtProgress(float value) { AtProgress(value, playbackDirection); }
    void Progress(float value, PlaybackDirection direction);

    float value() const { return value_; }
    float defaultPlaybackTime() const { return defaultPlaybackTime_; }
    bool isPlaying() const { return isPlaying_; }
    bool initialized() const { return initialized_; }

  protected:
    void Awake() override { Initialize(); }
    void Update() override;

    virtual void OnReset() = 0;
    virtual void OnInitialized() = 0;
    virtual void AtProgress(float value, PlaybackDirection direction) = 0;

    // The curve's blend at value (read at exactly 1 once value reaches 1, which also ends the play),
    // clamped to 0..1 unless `clamped` is off.
    float Blend(float value, bool clamped = true);
    // from + (to - from) * t forward, to + (from - to) * t backward.
    template <class T>
    T Mix(const T& from, const T& to, float t, PlaybackDirection direction) const {
        return direction == PlaybackDirection::FORWARD ? from + (to - from) * t : to + (from - to) * t;
    }

  private:
    void Play(PlaybackDirection direction, bool resetValue);

    float value_ = 0;
    float defaultPlaybackTime_ = 0.3f;
    bool isPlaying_ = false;
    bool initialized_ = false;
};

}  // namespace hw::minigames::coloring
