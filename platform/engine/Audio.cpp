/*
 * Keeps one process-wide table of clip lengths and clip objects, and simulates playback as timers:
 * a source only counts seconds against its clip's length. The lengths file is read lazily, on the
 * first lookup that finds the table unloaded. Update feeds unscaled frame time to Advance, which
 * ages the one-shots and then the main clip. EffectiveVolume combines the source's own settings
 * with its distance to the current listener, which comes from a shared list that listeners join
 * and leave as they are enabled and disabled.
 */
#include "platform/engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/ContentPaths.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

// The transparent std::less<> lets both maps be searched with a string_view without building a
// std::string.
struct ClipTable {
    bool loaded = false;
    std::map<std::string, float, std::less<>> lengths;
    std::map<std::string, AudioClipPtr, std::less<>> clips;
};

ClipTable& Table() {
    static ClipTable table;
    return table;
}

void ReadLengths(ClipTable& table) {
    // Set before the file is opened, so a missing or broken file is tried once and not again on
    // every lookup until Reset.
    table.loaded = true;
    auto path = ContentPaths::Resolve("audio/clips.json");
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Text that does not parse becomes a null value, which is neither object nor array and so ends
    // in the error branch below.
    const nlohmann::json json = ParseJson<nlohmann::json>(text, path.string()).value_or(nlohmann::json());
    auto add = [&](const std::string& name, const nlohmann::json& length) {
        if (length.is_number() && length.get<float>() >= 0)
            table.lengths[name] = length.get<float>();
        else
            Log::Warning("[AudioClips] Bad length for " + name);
    };
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) add(it.key(), it.value());
    } else if (json.is_array()) {
        // Entries without a string name are skipped silently; a named entry without a length
        // passes null to add, which logs the warning.
        for (const auto& e : json)
            if (e.is_object() && e.contains("name") && e["name"].is_string())
                add(e["name"].get<std::string>(), e.contains("length") ? e["length"] : nlohmann::json());
    } else {
        Log::Error("[AudioClips] Cannot read " + path.string());
    }
}

AudioListener* g_listener = nullptr;
std::vector<AudioListener*> g_listeners;  // enabled ones, latest last

}  // namespace

AudioClipPtr AudioClips::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    ClipTable& table = Table();
    if (!table.loaded) ReadLengths(table);
    if (auto it = table.clips.find(path); it != table.clips.end()) return it->second;
    auto length = table.lengths.find(path);
    auto clip = std::make_shared<const AudioClip>(
        AudioClip{std::string(path), length == table.lengths.end() ? kDefaultLength : length->second});
    table.clips.emplace(std::string(path), clip);
    return clip;
}

Task<AudioClipPtr> AudioClips::LoadAsync(std::string path) {
    co_await NextFrame();
    co_return Load(path);
}

Task<AudioClipPtr> AudioClips::LoadResourceAsync(std::string path) {
    co_await NextFrame();
    ClipTable& table = Table();
    if (!table.loaded) ReadLengths(table);
    // Checked before Load, because Load would make a default-length clip for an unlisted name.
    if (table.lengths.find(path) == table.lengths.end()) co_return nullptr;
    co_return Load(path);
}

void AudioClips::SetLength(std::string_view path, float length) {
    ClipTable& table = Table();
    table.loaded = true;
    table.lengths[std::string(path)] = length;
    // Clips are immutable, so the cached one is dropped and the next Load builds another with the
    // new length. Sources already holding the old clip keep it and its old length.
    if (auto it = table.clips.find(path); it != table.clips.end()) table.clips.erase(it);
}

void AudioClips::Reset() {
    Table() = ClipTable{};
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}
void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::Play() {
    time_ = 0;
    paused_ = false;
    playing_ = clip_ != nullptr;
}

void AudioSource::Pause() {
    // A stopped source never becomes paused, so a later UnPause cannot start it.
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = true;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float /*volumeScale*/) {
    if (!clip) return;
    // Read before the push: the braced initializer runs left to right, so the move would already
    // have emptied clip.
    float length = clip->length;
    oneShots_.push_back({std::move(clip), length});
}

// One-shots age first and regardless of the play state, so they run out even while the main clip
// is paused or stopped.
void AudioSource::Advance(float seconds) {
    for (auto& shot : oneShots_) shot.left -= seconds;
    oneShots_.erase(
        std::remove_if(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return s.left <= 0; }),
        oneShots_.end());
    if (!playing_ || !clip_) return;
    time_ += seconds;
    if (time_ < clip_->length) return;
    // Keeps the overshoot: with length 2, a time of 4.5 wraps to 0.5. A zero-length clip stops
    // even when looping, since fmod by zero gives NaN.
    if (loop_ && clip_->length > 0) {
        time_ = std::fmod(time_, clip_->length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

// Linear with min 10 and max 110 gives 0.5 at distance 60; Logarithmic with min 1 gives 0.25 at
// distance 4, then drops to 0 at the maximum.
float AudioSource::Attenuation(float distance) const {
    switch (rolloffMode_) {
        case Rolloff::Custom:
            return std::clamp(rolloffCurve_.Evaluate(maxDistance_ > 0 ? distance / maxDistance_ : 1.0f), 0.0f,
                              1.0f);
        case Rolloff::Linear:
            if (distance <= minDistance_) return 1;
            if (distance >= maxDistance_ || maxDistance_ <= minDistance_) return 0;
            return 1 - (distance - minDistance_) / (maxDistance_ - minDistance_);
        case Rolloff::Logarithmic:
            if (distance >= maxDistance_) return 0;
            return distance <= minDistance_ ? 1 : minDistance_ / distance;
    }
    return 1;
}

float AudioSource::EffectiveVolume() const {
    if (mute_) return 0;
    float spatial = 1;
    if (spatialBlend_ > 0) {
        // Without a listener the distance counts as 0.
        AudioListener* listener = AudioListener::Main();
        float distance =
            listener ? Vector3::Distance(listener->transform().position(), transform().position()) : 0;
        spatial = Attenuation(distance);
    }
    // The blend mixes the flat and the attenuated level: volume 0.8, blend 0.5 and spatial 0.5
    // give 0.8 * (0.5 + 0.25) = 0.6.
    return volume_ * (1 - spatialBlend_ + spatialBlend_ * spatial);
}

void AudioSource::Update() {
    FrameLoop* loop = FrameLoop::Current();
    if (loop) Advance(loop->UnscaledDeltaTime());
}

AudioListener::~AudioListener() {
    std::erase(g_listeners, this);
    g_listener = g_listeners.empty() ? nullptr : g_listeners.back();
}

AudioListener* AudioListener::Main() {
    return g_listener;
}

void AudioListener::OnEnable() {
    // Erasing first keeps each listener in the list at most once and moves it to the end, where
    // the fallback looks for the latest.
    std::erase(g_listeners, this);
    g_listeners.push_back(this);
    g_listener = this;
}

void AudioListener::OnDisable() {
    std::erase(g_listeners, this);
    g_listener = g_listeners.empty() ? nullptr : g_listeners.back();
}

}  // namespace hw::platform
