/*
 * Turns a sound request into a playing source and looks after that source until it ends. Flat
 * sounds reuse an idle source from sources2D_, while a sound tied to an object gets its own in
 * sources3D_, destroyed by a timer or by StopSound. Both lists hold weak references, so they are
 * cleaned before their entries are used. Awake publishes the manager, and Setup must then load the
 * switch, which is off until it does.
 */
#include "core/audio/SoundsManager.h"

#include <algorithm>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Preferences.h"

namespace hw::core {

using platform::AudioSource;
using platform::GameObject;
using platform::TweenManager;

namespace {

// Gone, or on its way out at the end of the frame: either way not to be played on again.
bool IsGone(const SoundsManager::SourceRef& source) {
    return !source.IsAlive() || source->IsDestroyed();
}

bool HasClip(const SoundsManager::SourceRef& source) {
    return !IsGone(source) && source->clip() != nullptr;
}

}  // namespace

SoundsManager::~SoundsManager() {
    // A manager that has been replaced must not clear its successor's pointer.
    if (instance_ == this) instance_ = nullptr;
}

void SoundsManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void SoundsManager::Awake() {
    instance_ = this;
}

void SoundsManager::Setup() {
    // A missing key counts as 1, so sounds start out on; a stored value other than 1 means off.
    isSoundsEnabled_ = platform::Preferences::Current().GetInt(kSoundsEnabledKey, 1) == 1;
    sources2D_.clear();
    sources3D_.clear();
}

SoundsManager::SourceRef SoundsManager::PlaySound(const SoundData& soundData, GameObject* go) {
    // The loop flag sets two arguments: a looping entry fades in and has no end, any other starts
    // at full volume and stops after one pass.
    return PlaySound(soundData.Clip(), soundData.volume, go, soundData.loop, !soundData.loop);
}

SoundsManager::SourceRef SoundsManager::PlaySound(const platform::AudioClipPtr& audioClip, float volume,
                                                  GameObject* go, bool useFade, bool stopOnComplete) {
    if (!isSoundsEnabled_ || !audioClip) return {};

    AudioSource& source = go ? Add3DSource(*go) : Take2DSource();
    source.SetClip(audioClip);
    // With mainVolume 0.5 and an entry at 0.8 the source plays at 0.4. The product is taken once,
    // so a later change of mainVolume does not reach this sound.
    source.SetVolume(mainVolume * volume);
    source.SetLoop(!stopOnComplete);
    SourceRef ref(source);

    // Only a one-shot on an object needs the timer: a flat source goes idle and is reused, and a
    // loop runs until StopSound.
    if (go && stopOnComplete) {
        // Real time, as the clip itself plays: a slowed game must not keep finished sources around.
        platform::WeakRef<SoundsManager> self(this);
        TweenManager::DelayedCall(
            audioClip->length,
            [self, ref] {
                if (SoundsManager* manager = self.Get()) manager->RemoveAndDestroy(ref);
            },
            true)
            ->SetLink(ref);
    }
    // The clip must be set by now, or PlayFade would do nothing. The target volume is read as an
    // argument, before PlayFade sets the source to 0.
    if (useFade) PlayFade(ref, 0, source.volume());
    source.Play();
    return ref;
}

AudioSource& SoundsManager::Take2DSource() {
    // The loop below dereferences each entry, so dead ones have to go first.
    CleanupDestroyedSources(sources2D_);
    for (const SourceRef& ref : sources2D_) {
        if (!ref->isPlaying()) {
            ref->Stop();
            return *ref;
        }
    }
    // Reached when all sources are busy, so the pool grows to the largest number of flat sounds
    // heard at once: three overlapping sounds leave three sources for later ones.
    AudioSource& source = gameObject().AddComponent<AudioSource>();
    sources2D_.emplace_back(source);
    return source;
}

AudioSource& SoundsManager::Add3DSource(GameObject& go) {
    AudioSource& source = go.AddComponent<AudioSource>();
    source.SetRolloffMode(AudioSource::Rolloff::Custom);
    source.SetSpatialBlend(1);
    source.SetMaxDistance(soundMaxDistance);
    source.SetRolloffCurve(rolloffCurve);
    sources3D_.emplace_back(source);
    return source;
}

void SoundsManager::RemoveAndDestroy(const SourceRef& source) {
    // A flat source is not in this list; its entry in sources2D_ stays until the next cleanup
    // there.
    std::erase(sources3D_, source);
    if (IsGone(source)) return;
    source->Stop();
    GameObject::Destroy(source.Get());
}

void SoundsManager::StopSound(const SourceRef& audioSource, bool useFade) {
    if (!HasClip(audioSource)) {
        CleanupDestroyedSources(sources3D_);
        return;
    }
    if (useFade) {
        platform::WeakRef<SoundsManager> self(this);
        // The source stays alive and audible during the fade and is destroyed only when it
        // completes.
        PlayFade(audioSource, audioSource->volume(), 0, [self, audioSource] {
            if (SoundsManager* manager = self.Get()) manager->RemoveAndDestroy(audioSource);
        });
        return;
    }
    RemoveAndDestroy(audioSource);
}

void SoundsManager::PlayFade(const SourceRef& audioSource, float startVolume, float endVolume,
                             std::function<void()> callback) {
    if (!HasClip(audioSource)) {
        if (callback) callback();
        return;
    }
    AudioSource* source = audioSource.Get();
    // Ends an earlier fade on this source, found through the target set below, so that two fades
    // do not write the volume in turn.
    TweenManager::KillAll(source);
    source->SetVolume(startVolume);

    // The setter ends its own tween once the source or its clip is gone.
    auto self = std::make_shared<std::weak_ptr<platform::Tween>>();
    // The setter needs a handle on a tween that does not exist yet, so it captures a shared slot
    // filled in after creation. The slot is weak because a strong pointer would let the tween keep
    // itself alive through its own setter.
    auto tween = TweenManager::To<float>([startVolume] { return startVolume; },
                                         [audioSource, self](float value) {
                                             if (!HasClip(audioSource)) {
                                                 if (auto tween = self->lock()) tween->Kill();
                                                 return;
                                             }
                                             audioSource->SetVolume(value);
                                         },
                                         endVolume, kFadeSeconds);
    *self = tween;
    tween->SetTarget(source);
    if (callback) tween->OnComplete(std::move(callback));
}

void SoundsManager::ChangeSoundsEnable(bool isEnabled) {
    if (isEnabled == isSoundsEnabled_) return;
    isSoundsEnabled_ = isEnabled;
    platform::Preferences::Current().SetInt(kSoundsEnabledKey, isEnabled ? 1 : 0);
    // Both lists are cleaned first, as the loop below uses each entry unchecked.
    CleanupDestroyedSources(sources2D_);
    CleanupDestroyedSources(sources3D_);
    for (SourceList* list : {&sources2D_, &sources3D_}) {
        for (const SourceRef& ref : *list) {
            // Sounds are paused rather than stopped, so those in the lists can carry on when the
            // switch comes back on.
            if (isEnabled) {
                ref->UnPause();
            } else {
                ref->Pause();
            }
        }
    }
}

void SoundsManager::CleanupDestroyedSources(SourceList& sources) {
    std::erase_if(sources, IsGone);
}

}  // namespace hw::core
