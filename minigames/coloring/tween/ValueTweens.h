#pragma once

#include "minigames/coloring/tween/TweenBase.h"

namespace hw::platform {
class AudioSource;
}

namespace hw::minigames::coloring {

// A plain number handed to listeners.
class ValueTween final : public TweenBase {
  public:
    float from = 0, to = 1;
    platform::EngineEvent<float> onValue;   // listeners of the scene
    platform::EngineEvent<float> _onValue;  // listeners added by code
    float Value() const { return value_; }

  protected:
    void OnReset() override { Apply(0); }  // 0, whatever from is
    void OnInitialized() override {}
    void AtProgress(float value, PlaybackDirection direction) override;

  private:
    void Apply(float v);
    float value_ = 0;
};

// The volume of the sound source on the same object.
class VolumeTween final : public TweenBase {
  public:
    platform::AudioSource* audioSource = nullptr;
    float from = 0, to = 1;
    float Value() const { return value_; }

  protected:
    void OnReset() override { Apply(from); }
    void OnInitialized() override;
    void AtProgress(float value, PlaybackDirection direction) override;

  private:
    void Apply(float volume);
    float value_ = 0;
};

}  // namespace hw::minigames::coloring
