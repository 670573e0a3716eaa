/*
 * Builds keyframe curves from explicit keys, simple shapes or JSON and samples them at a given
 * time. The constructor sorts by time and AddKey inserts in place, so Evaluate can binary-search
 * keys_ without sorting again. An empty curve is valid and evaluates to 0.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace hw::platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Keys with equal times keep their given order, which matters because Evaluate takes the last
    // of them as the left end of the next segment.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time would divide by zero, so the slope falls back to 0.
    float slope = t1 == t0 ? 0 : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& json) {
    const nlohmann::json* keys = &json;
    if (json.is_object() && json.contains("keys")) keys = &json["keys"];
    if (!keys->is_array()) return {};
    std::vector<Keyframe> out;
    auto number = [](const nlohmann::json& key, const char* name) {
        auto it = key.find(name);
        return it != key.end() && it->is_number() ? it->get<float>() : 0.0f;
    };
    for (const auto& key : *keys) {
        if (!key.is_object()) continue;
        out.push_back(
            {number(key, "time"), number(key, "value"), number(key, "inTangent"), number(key, "outTangent")});
    }
    return AnimationCurve(std::move(out));
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The early returns leave a time strictly inside the range, so a later key exists and has a
    // predecessor.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    // Must come before the blend, where an infinite tangent times a zero weight would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are per unit of time, so span scales them to the segment. For Linear(0, 0, 2, 10)
    // at time 1, s is 0.5, the tangent terms 1.25 and -1.25 cancel, and the result is 5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace hw::platform
