/*
 * Plays interface sounds by name and holds back quick repeats. PlaySfx looks the name up in the
 * audio repository and notes each accepted start in `currentlyPlayed_`, and Update counts those
 * entries down and drops the ones that have run out. One instance serves the whole process: the
 * first to wake registers itself and survives scene changes, while later ones destroy themselves.
 */
#include "minigames/coloring/services/AudioService.h"

#include <algorithm>
#include <vector>

#include "minigames/coloring/data/DataHandler.h"
#include "platform/engine/Audio.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace hw::minigames::coloring {

void AudioService::Awake() {
    if (instance_ && instance_ != this) {
        platform::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    platform::GameObject::DontDestroyOnLoad(&gameObject());
    audioSource_ = GetComponent<platform::AudioSource>();
}

void AudioService::OnDestroy() {
    // A duplicate that destroys itself also comes through here and must not unregister the real
    // instance.
    if (instance_ == this) instance_ = nullptr;
}

void AudioService::PlaySfx(const std::string& name, platform::AudioSource* source, float volume,
                           int clipIndex) {
    if (!source) {
        platform::Log::Warning("AudioService have no audio source attached.");
        return;
    }
    DataHandler* data = DataHandler::Instance();
    const SerializedAudioData* entry = data ? data->AudioRepositoryOf().GetByName(name) : nullptr;
    if (!entry) {
        platform::Log::Warning("No audio data with name: " + name);
        return;
    }
    platform::AudioClipPtr clip;
    auto it = currentlyPlayed_.find(name);
    if (it != currentlyPlayed_.end()) {
        // With a 2 second clip and a threshold of 0.25, a repeat after 0.5 seconds has progress
        // 0.25 and is refused; after 0.6 seconds it has 0.3 and plays.
        if (it->second.progress() <= entry->repeatThreshold) return;
        clip = entry->GetClip(clipIndex);
        it->second.ResetDuration();
    } else {
        clip = entry->GetClip(clipIndex);
        // Without a clip the entry has length 0, nothing plays, and the next Update removes it.
        float length = clip ? clip->length : 0;
        currentlyPlayed_[name] = {length, length};
    }
    if (clip) source->PlayOneShot(clip, volume);
}

void AudioService::PlaySfx(const std::string& name, float volume, int clipIndex) {
    PlaySfx(name, audioSource_, volume, clipIndex);
}

void AudioService::SetMasterVolume(float value) {
    if (!instance_ || !instance_->mixer) return;
    // Linear in decibels: 1 gives 0 dB, 0.5 gives -40 dB and 0 gives -80 dB. Values outside 0 to 1
    // are clamped first.
    instance_->mixer->SetFloat("MasterVolume", (1 - std::clamp(value, 0.0f, 1.0f)) * -80.0f);
}

void AudioService::Update() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    // Without a frame loop no time passes, so running entries keep their remaining time.
    float dt = loop ? loop->DeltaTime() : 0;
    std::vector<std::string> names;
    for (const auto& [name, cached] : currentlyPlayed_) names.push_back(name);
    for (const std::string& name : names) {
        CachedAudioData& cached = currentlyPlayed_[name];
        if (cached.durationLeft - dt > 0)
            cached.durationLeft -= dt;
        else
            toRemove_.push_back(name);
    }
    // Erasing waits until the walk over the entries is done. A removed name counts as new at its
    // next start, with no threshold to pass.
    while (!toRemove_.empty()) {
        currentlyPlayed_.erase(toRemove_.front());
        toRemove_.pop_front();
    }
}

}  // namespace hw::minigames::coloring
