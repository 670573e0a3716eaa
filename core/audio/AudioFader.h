#pragma once

#include <functional>

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace hw::core {

// Fades one audio source in or out over a duration of game time, a step each frame.
class AudioFader : public platform::Component {
  public:
    using SourceRef = platform::WeakRef<platform::AudioSource>;

    AudioFader() = default;

    // The source of the last fade.
    const SourceRef& AudioSource() const { return audioSource_; }
    bool IsFading() const { return mode_ != Mode::None; }

    // Starts the source from silence and raises it to endVolume.
    void FadeIn(const SourceRef& audioSource, float endVolume, float fadeDuration,
                std::function<void()> callback = nullptr);
    // Lowers a playing source to silence and stops it; a missing or silent one only runs the callback.
    void FadeOut(const SourceRef& audioSource, float fadeDuration, std::function<void()> callback = nullptr);

  protected:
    void Update() override;

  private:
    enum class Mode { None, In, Out };

    void Begin(Mode mode, const SourceRef& audioSource, float fadeDuration, std::function<void()> callback);
    void Finish();

    SourceRef audioSource_;
    float fadeDuration_ = 1;
    std::function<void()> callback_;
    Mode mode_ = Mode::None;
    float elapsed_ = 0;
    float startVolume_ = 0;
    float endVolume_ = 0;
};

}  // namespace hw::core
