/*
 * Runs one fade at a time as a small state machine. FadeIn and FadeOut record the source, the two
 * volumes and the callback through Begin, Update moves the volume by elapsed time, and Finish sets
 * the exact end volume and reports. A duration of zero or less finishes inside the starting call,
 * callback included.
 */
#include "core/audio/AudioFader.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/FrameLoop.h"

namespace hw::core {

void AudioFader::Begin(Mode mode, const SourceRef& audioSource, float fadeDuration,
                       std::function<void()> callback) {
    audioSource_ = audioSource;
    fadeDuration_ = fadeDuration;
    callback_ = std::move(callback);
    mode_ = mode;  // replaces a running fade, whose callback never runs
    elapsed_ = 0;
}

void AudioFader::FadeIn(const SourceRef& audioSource, float endVolume, float fadeDuration,
                        std::function<void()> callback) {
    if (!audioSource.IsAlive()) {
        // Nothing to fade: the caller still hears that the fade is over.
        mode_ = Mode::None;
        if (callback) callback();
        return;
    }
    Begin(Mode::In, audioSource, fadeDuration, std::move(callback));
    startVolume_ = 0;
    endVolume_ = endVolume;
    // Silenced before Play, so the old volume is not heard at the start.
    audioSource->SetVolume(0);
    audioSource->Play();
    if (fadeDuration_ <= 0) Finish();
}

void AudioFader::FadeOut(const SourceRef& audioSource, float fadeDuration, std::function<void()> callback) {
    if (!audioSource.IsAlive() || !audioSource->isPlaying()) {
        if (callback) callback();
        return;
    }
    Begin(Mode::Out, audioSource, fadeDuration, std::move(callback));
    // Starts from the current volume, so cutting into a fade-in makes no jump: halfway up to 0.8
    // the fade-out begins at 0.4.
    startVolume_ = audioSource->volume();
    endVolume_ = 0;
    if (fadeDuration_ <= 0) Finish();
}

void AudioFader::Update() {
    if (mode_ == Mode::None) return;
    // A source lost in mid-fade still ends through Finish, so the callback runs.
    if (!audioSource_.IsAlive()) {
        Finish();
        return;
    }
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    elapsed_ += loop ? loop->DeltaTime() : 0;
    // Tested before the division, so the step below always has a positive duration.
    if (elapsed_ >= fadeDuration_) {
        Finish();
        return;
    }
    // Half a second into a 2 s fade from 0 to 0.8, t is 0.25 and the volume 0.2.
    float t = std::clamp(elapsed_ / fadeDuration_, 0.0f, 1.0f);
    audioSource_->SetVolume(startVolume_ + (endVolume_ - startVolume_) * t);
}

void AudioFader::Finish() {
    // Cleared before the callback runs, so a fade started there is not wiped and IsFading is
    // already false.
    Mode mode = std::exchange(mode_, Mode::None);
    if (platform::AudioSource* source = audioSource_.Get()) {
        source->SetVolume(endVolume_);
        if (mode == Mode::Out) source->Stop();
    }
    // Taken out first: the callback may start the next fade.
    std::function<void()> callback = std::move(callback_);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly.
    callback_ = nullptr;
    if (callback) callback();
}

}  // namespace hw::core
