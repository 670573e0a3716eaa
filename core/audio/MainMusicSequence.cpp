/*
 * Drives the music as one long-running coroutine: draw a track, load or reuse its clip, fade it
 * in, wait until a second before its end, fade it out and start over. Play launches the coroutine
 * once; after that Play and Stop only resume and pause the source and fade_, which the coroutine
 * replaces as it goes. The coroutine holds its component by weak reference and looks it up again
 * after each wait, so destroying the component ends the playlist at its next step.
 */
#include "core/audio/MainMusicSequence.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Tween.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace hw::core {

using platform::AudioClipPtr;

MainMusicSequence::~MainMusicSequence() {
    if (fade_) fade_->Kill();
}

platform::SeededRandom& MainMusicSequence::PlaylistRandom() {
    // Its own stream: the playlist's picks must not shift the game's draws (event chances and the like),
    // which a seeded run reproduces.
    static platform::SeededRandom random(kPlaylistSeed);
    return random;
}

// Shared by all sequences and keyed by the bare clip name, without the folder.
std::map<std::string, AudioClipPtr, std::less<>>& MainMusicSequence::CachedClips() {
    static std::map<std::string, AudioClipPtr, std::less<>> clips;
    return clips;
}

void MainMusicSequence::Play() {
    isActive_ = true;
    // isActive_ is already set here because the playlist reads it before starting a track.
    // audioSource and soundsData must be filled in by now: without them the playlist ends, and
    // later calls do not launch it again.
    if (isFirstPlay_) {
        isFirstPlay_ = false;
        Playlist(platform::WeakRef<MainMusicSequence>(this)).Forget();
        return;
    }
    if (audioSource) audioSource->UnPause();
    if (fade_ && fade_->IsActive()) fade_->Play();
}

void MainMusicSequence::Stop() {
    isActive_ = false;
    if (audioSource) audioSource->Pause();
    if (fade_ && fade_->IsActive()) fade_->Pause();
}

std::shared_ptr<platform::Tween> MainMusicSequence::FadeVolume(float from, float to) {
    // Two fades on one source would overwrite each other's volume. audioSource must be alive on
    // entry, which Playlist checks before each call.
    if (fade_) fade_->Kill();
    platform::WeakRef<platform::AudioSource> source(audioSource);
    source->SetVolume(from);
    auto tween = platform::TweenManager::To<float>([from] { return from; },
                                                   [source](float volume) {
                                                       if (platform::AudioSource* s = source.Get())
                                                           s->SetVolume(volume);
                                                   },
                                                   to, FadeDuration);
    tween->SetTarget(audioSource).SetLink(source);
    fade_ = tween;
    return tween;
}

platform::Task<> MainMusicSequence::Playlist(platform::WeakRef<MainMusicSequence> self) {
    // Tracks the resources lack: named once in the log and left out of the draws from then on.
    std::set<std::string, std::less<>> missing;
    while (true) {
        MainMusicSequence* sequence = self.Get();
        if (!sequence || !sequence->audioSource) co_return;
        std::vector<const SoundDataByName*> rows;
        for (const SoundDataByName& row : sequence->soundsData)
            if (!missing.contains(row.clipName)) rows.push_back(&row);
        if (rows.empty()) co_return;
        sequence->audioSource->Stop();
        // The last track is not excluded, so it can be drawn twice running; with a single row it
        // always is.
        const int index = PlaylistRandom().Next(static_cast<int>(rows.size()));
        // Copied, because rows points into the component's soundsData, which may be gone after the
        // waits below.
        const SoundDataByName row = *rows[static_cast<std::size_t>(index)];

        AudioClipPtr clip;
        if (auto cached = CachedClips().find(row.clipName); cached != CachedClips().end()) {
            clip = cached->second;
        } else {
            clip = co_await platform::AudioClips::LoadResourceAsync(kMusicFolder + row.clipName);
            if (!clip) {
                platform::Log::Error("Failed to load music clip: " + row.clipName);
                missing.insert(row.clipName);
                continue;
            }
            CachedClips()[row.clipName] = clip;
        }

        sequence = self.Get();
        if (!sequence || !sequence->audioSource) co_return;
        sequence->audioSource->SetClip(clip);
        // If Stop came during the load, the clip is set but not started.
        if (sequence->isActive_) sequence->audioSource->Play();
        sequence->FadeVolume(0, row.volume);

        // The second taken off is the length of the fade-out: a 180 s clip waits 179 s and fades
        // through its last second. A clip shorter than a second gives no wait instead of a
        // negative one.
        co_await platform::Delay(std::max(0.0, static_cast<double>(clip->length) - 1.0));
        sequence = self.Get();
        if (!sequence || !sequence->audioSource) co_return;
        std::shared_ptr<platform::Tween> fadeOut = sequence->FadeVolume(row.volume, 0);
        co_await fadeOut->AwaitCompletion();
    }
}

}  // namespace hw::core
