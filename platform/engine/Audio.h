#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Task.h"

namespace hw::platform {

// A sound as data: its resource name and length in seconds.
struct AudioClip {
    std::string name;
    float length = 0;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Audio clips by resource name ("Music/<name>"). Lengths come from content/audio/clips.json when it
// exists ({"Music/Theme": 92.5, ...}, or an array of {"name","length"}); a name it does not list gets the
// default length. The same name always gives the same clip object.
class AudioClips {
  public:
    static constexpr float kDefaultLength = 1.0f;

    static AudioClipPtr Load(std::string_view path);  // null for an empty path
    // Completes in the next frame, as a resource load does; null for an empty path.
    static Task<AudioClipPtr> LoadAsync(std::string path);
    // A built-in resource: only the names the lengths file (or SetLength) lists exist; null otherwise.
    static Task<AudioClipPtr> LoadResourceAsync(std::string path);
    // Replaces the known lengths (tests, tools); the file is not read afterwards.
    static void SetLength(std::string_view path, float length);
    // Forgets every clip and reads the lengths file again on next use.
    static void Reset();
};

class AudioListener;

// A sound player on an object: clip, volume, loop and play state. Playing is state, not sound: the
// source stops by itself after the clip's length of real time unless it loops. 3D sources (spatial
// blend 1) are attenuated by distance to the audio listener.
class AudioSource : public Component {
  public:
    enum class Rolloff { Logarithmic, Linear, Custom };

    AudioSource() = default;

    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }

    // 0 = 2D, 1 = fully 3D.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    Rolloff rolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(Rolloff mode) { rolloffMode_ = mode; }
    // Custom roll-off: volume factor over distance / maxDistance.
    const AnimationCurve& rolloffCurve() const { return rolloffCurve_; }
    void SetRolloffCurve(AnimationCurve curve) { rolloffCurve_ = std::move(curve); }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float d) { minDistance_ = d > 0 ? d : 0; }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d) { maxDistance_ = d > 0 ? d : 0; }

    void Play();  // from the start
    void Pause();
    void UnPause();
    void Stop();
    // A fire-and-forget copy of a clip on this source; does not change clip or isPlaying.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    float time() const { return time_; }
    int OneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

    // What the listener hears: volume after mute and, for 3D, the distance roll-off.
    float EffectiveVolume() const;
    // Moves playback on by `seconds` of real time; Update does this every frame.
    void Advance(float seconds);

  protected:
    void Update() override;
    void OnDisable() override { Stop(); }

  private:
    float Attenuation(float distance) const;

    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false, mute_ = false, playing_ = false, paused_ = false;
    float time_ = 0;
    float spatialBlend_ = 0;
    Rolloff rolloffMode_ = Rolloff::Logarithmic;
    AnimationCurve rolloffCurve_ = AnimationCurve::Linear(0, 1, 1, 0);
    float minDistance_ = 1, maxDistance_ = 500;
    struct OneShot {
        AudioClipPtr clip;
        float left = 0;
    };
    std::vector<OneShot> oneShots_;
};

// Where the sounds are heard from: the most recently enabled listener.
class AudioListener : public Component {
  public:
    AudioListener() = default;
    ~AudioListener() override;
    static AudioListener* Main();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hw::platform
