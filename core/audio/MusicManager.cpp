/*
 * Applies two pieces of state, the saved music switch and whether it rains, to the playlist and
 * the rain loop. Setup and ChangeMusicEnable update the switch and hand over to TryPlayMusic,
 * which starts or pauses both at once, while SetRainActivity records the rain and changes it with
 * a fade. Create only wires the objects together; Setup has to follow to load the switch and start
 * the playlist.
 */
#include "core/audio/MusicManager.h"

#include <algorithm>

#include "core/audio/MainMusicSequence.h"
#include "core/audio/MusicPlaylist.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Preferences.h"

namespace hw::core {

namespace {

// Fades run side by side: a new one does not stop one still running, as the loop's volume is noted
// afresh by each.
std::shared_ptr<platform::Tween> RainFade(platform::AudioSource& source, float seconds,
                                          std::function<void(platform::AudioSource&, float)> apply) {
    platform::WeakRef<platform::AudioSource> ref(&source);
    // The tween runs a plain progress from 0 to 1, and apply turns it into a volume. With linear
    // easing t is the share of the time that has passed.
    auto tween = platform::TweenManager::To<float>([] { return 0.0f; },
                                                   [ref, apply](float t) {
                                                       if (platform::AudioSource* s = ref.Get()) apply(*s, t);
                                                   },
                                                   1.0f, seconds);
    tween->SetEase(platform::Ease::Linear).SetLink(ref);
    return tween;
}

}  // namespace

MusicManager& MusicManager::Create(platform::Transform& parent, const MusicPlaylist& playlist) {
    platform::GameObject& root = platform::GameObject::Create("MusicManager", &parent);
    auto& music = root.AddComponent<MusicManager>();
    platform::GameObject& tracks = platform::GameObject::Create("MainMusicSequence", &root.transform());
    music.mainSequence = &tracks.AddComponent<MainMusicSequence>();
    music.mainSequence->audioSource = &tracks.AddComponent<platform::AudioSource>();
    // A copy of the rows, made before Setup can start the playlist that draws from them.
    music.mainSequence->soundsData = playlist.soundsData;
    music.rainSource =
        &platform::GameObject::Create("Rain", &root.transform()).AddComponent<platform::AudioSource>();
    music.rainSource->SetClip(playlist.rain.Clip());
    music.rainSource->SetVolume(playlist.rain.volume);
    music.rainSource->SetLoop(true);
    return music;
}

MusicManager::~MusicManager() {
    // Only the published manager clears the pointer: if a second one has woken since, the first
    // one's end leaves the second in place.
    if (instance_ == this) instance_ = nullptr;
}

void MusicManager::Awake() {
    instance_ = this;
}

void MusicManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void MusicManager::Setup() {
    isMusicEnabled_ = platform::Preferences::Current().GetInt(kMusicEnabledKey, 1) == 1;
    TryPlayMusic();
}

void MusicManager::ChangeMusicEnable(bool isEnabled) {
    // Compares with the value Setup loaded, so Setup should run first.
    if (isEnabled == isMusicEnabled_) return;
    isMusicEnabled_ = isEnabled;
    platform::Preferences::Current().SetInt(kMusicEnabledKey, isEnabled ? 1 : 0);
    TryPlayMusic();
}

void MusicManager::SetRainActivity(bool isActive) {
    // Recorded even without a source or with music off, so TryPlayMusic can start the rain when
    // the switch comes on.
    isRainActive_ = isActive;
    if (!rainSource) return;
    if (isMusicEnabled_ && isActive) {
        // The volume is read before it is zeroed, as it is the level to climb to: from 0.6, the
        // rain stands at 0.3 after one of the two seconds.
        const float target = rainSource->volume();
        rainSource->SetVolume(0);
        rainSource->Play();
        RainFade(*rainSource, kRainFadeInSeconds,
                 [target](platform::AudioSource& s, float t) { s.SetVolume(target * t); });
        return;
    }
    // Also reached when rain starts while music is off. From 0.6 the loop is at 0.3 after half a
    // second.
    const float noted = rainSource->volume();
    RainFade(*rainSource, kRainFadeOutSeconds, [noted](platform::AudioSource& s, float t) {
        s.SetVolume(noted * (1 - t));
    })->OnComplete([ref = platform::WeakRef<platform::AudioSource>(rainSource), noted] {
        // Back to its volume, ready for the next shower.
        if (platform::AudioSource* s = ref.Get()) {
            s->Pause();
            s->SetVolume(noted);
        }
    });
}

void MusicManager::TryPlayMusic() {
    if (isMusicEnabled_) {
        if (rainSource) {
            // Follows the recorded rain state; here the loop starts without a fade.
            if (isRainActive_) {
                rainSource->Play();
            } else {
                rainSource->Pause();
            }
        }
        if (mainSequence) mainSequence->Play();
        return;
    }
    if (mainSequence) mainSequence->Stop();
    if (rainSource) rainSource->Pause();
}

bool MusicManager::IsMusicPlaying() const {
    return mainSequence && mainSequence->IsActive();
}

bool MusicManager::IsRainPlaying() const {
    // Stays true during a fade-out, since the loop is paused only when the fade completes.
    return rainSource && rainSource->isPlaying() && !rainSource->isPaused();
}

}  // namespace hw::core
