/*
 * Both tweens ease the progress with Blend, mix from and to by it, and hand the result to their
 * own Apply, which OnReset uses too.
 */
#include "minigames/coloring/tween/ValueTweens.h"

#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace hw::minigames::coloring {

void ValueTween::Apply(float v) {
    // Stored before the listeners run, so one that reads Value() gets the new number.
    value_ = v;
    onValue.Invoke(v);
    _onValue.Invoke(v);
}

void ValueTween::AtProgress(float value, PlaybackDirection direction) {
    Apply(Mix(from, to, Blend(value), direction));
}

void VolumeTween::OnInitialized() {
    audioSource = GetComponent<platform::AudioSource>();
}

void VolumeTween::Apply(float volume) {
    value_ = volume;
    if (!audioSource) {
        // value_ has already changed here, so Value() reports the new volume even with no source
        // to set.
        StopTween(false);
        platform::Log::Warning("Audio source is missing on " + gameObject().name());
        return;
    }
    audioSource->SetVolume(volume);
}

void VolumeTween::AtProgress(float value, PlaybackDirection direction) {
    Apply(Mix(from, to, Blend(value), direction));
}

}  // namespace hw::minigames::coloring
