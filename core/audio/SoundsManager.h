#pragma once

#include <functional>
#include <vector>

#include "core/audio/SoundData.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class GameObject;
}

namespace hw::core {

// Plays every sound effect: flat (2D) sounds on reusable sources kept on this object, positioned (3D)
// sounds on a new source attached to the object that makes them. Holds the saved sounds switch.
class SoundsManager : public platform::Component {
  public:
    using SourceRef = platform::WeakRef<platform::AudioSource>;
    using SourceList = std::vector<SourceRef>;

    static constexpr const char* kSoundsEnabledKey = "IsSoundsEnabled";
    // Every volume fade lasts this long, whatever fadeDuration says.
    static constexpr float kFadeSeconds = 1.0f;

    SoundsManager() = default;
    ~SoundsManager() override;

    static SoundsManager* Instance() { return instance_; }

    // Authored.
    float mainVolume = 1;
    float fadeDuration = 1;  // kept for the authored data; fades use kFadeSeconds
    float soundMaxDistance = 30;
    platform::AnimationCurve rolloffCurve = platform::AnimationCurve::Linear(0, 1, 1, 0);

    void Setup();

    bool IsSoundsEnabled() const { return isSoundsEnabled_; }

    // A looping entry plays looping with a fade-in, any other once. Empty when nothing plays.
    SourceRef PlaySound(const SoundData& soundData, platform::GameObject* go = nullptr);
    SourceRef PlaySound(const platform::AudioClipPtr& audioClip, float volume = 1,
                        platform::GameObject* go = nullptr, bool useFade = false, bool stopOnComplete = true);
    void StopSound(const SourceRef& audioSource, bool useFade);
    void PlayFade(const SourceRef& audioSource, float startVolume, float endVolume,
                  std::function<void()> callback = nullptr);
    void ChangeSoundsEnable(bool isEnabled);

    static void CleanupDestroyedSources(SourceList& sources);

    const SourceList& Sources2D() const { return sources2D_; }
    const SourceList& Sources3D() const { return sources3D_; }

  protected:
    // Published as soon as the scene object exists, before the container looks it up.
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::AudioSource& Take2DSource();
    platform::AudioSource& Add3DSource(platform::GameObject& go);
    void RemoveAndDestroy(const SourceRef& source);

    static inline SoundsManager* instance_ = nullptr;

    bool isSoundsEnabled_ = false;
    SourceList sources2D_;
    SourceList sources3D_;
};

}  // namespace hw::core
