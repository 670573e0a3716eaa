/*
 * Turns a time into a colour by walking two independent key lists, one for r, g and b and one for
 * alpha. SetKeys sorts both lists by time, and Evaluate depends on that order when Sample walks
 * them. Keys read from JSON get the same sorting, because FromJson hands them to the constructor,
 * which calls SetKeys.
 */
#include "platform/engine/Gradient.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace hw::platform {
namespace {

// Finds the keys around t and the blend between them; the same walk serves colour and alpha.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Value none, Get get, Mix mix) {
    if (keys.empty()) return none;
    // Times up to the first key take its value, so inside the loop t lies past keys[i - 1].
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        // Fixed mode takes the key at or after t: with keys at 0 and 0.5, t = 0.25 gives the key
        // at 0.5.
        if (mode == Gradient::Mode::Fixed) return get(keys[i]);
        float span = keys[i].time - keys[i - 1].time;
        // The fraction of the way from the previous key to this one: keys at 0.2 and 0.6 with t =
        // 0.3 give 0.1 / 0.4 = 0.25.
        float f = span <= 0 ? 1 : (t - keys[i - 1].time) / span;
        return mix(get(keys[i - 1]), get(keys[i]), f);
    }
    return get(keys.back());
}

float Field(const nlohmann::json& j, const char* name, float fallback) {
    auto it = j.find(name);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

Color ColorFromJson(const nlohmann::json& j) {
    if (j.is_array() && j.size() >= 3 && j[0].is_number() && j[1].is_number() && j[2].is_number())
        return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), 1};
    // Channels that are absent or not numbers count as 1, so {"r":0} reads as cyan. Alpha stays 1
    // here because it has its own keys.
    if (j.is_object()) return {Field(j, "r", 1), Field(j, "g", 1), Field(j, "b", 1), 1};
    return Color::White();
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   Mode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    // Stable, so keys with equal times keep the order they were given in, which lets two of them
    // form a hard step: at that exact time the first one wins, just after it blending starts from
    // the last one.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Gradient Gradient::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return {};
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    // A key without "color" is read as the colour itself, with r, g and b beside its time. Entries
    // that are not objects are skipped.
    if (auto it = json.find("colorKeys"); it != json.end() && it->is_array())
        for (const auto& k : *it)
            if (k.is_object())
                colors.push_back({ColorFromJson(k.contains("color") ? k["color"] : k), Field(k, "time", 0)});
    if (auto it = json.find("alphaKeys"); it != json.end() && it->is_array())
        for (const auto& k : *it)
            if (k.is_object()) alphas.push_back({Field(k, "alpha", 1), Field(k, "time", 0)});
    Mode mode = json.value("mode", std::string{}) == "Fixed" ? Mode::Fixed : Mode::Blend;
    return Gradient(std::move(colors), std::move(alphas), mode);
}

Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    auto lerp = [](Color a, Color b, float f) { return Color::Lerp(a, b, f); };
    // The alpha of this result is dropped; the alpha keys alone decide the final one.
    Color c = Sample(
        colorKeys_, time, mode_, Color::White(), [](const GradientColorKey& k) { return k.color; }, lerp);
    float a = Sample(
        alphaKeys_, time, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float x, float y, float f) { return x + (y - x) * f; });
    return {c.r, c.g, c.b, a};
}

}  // namespace hw::platform
