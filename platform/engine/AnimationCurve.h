#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace hw::platform {

// One key of a curve: the value at a time and the slopes entering and leaving it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// An authored curve: cubic Hermite segments between keys, held flat before the first and after the
// last key. An infinite tangent makes a step (the left key's value holds until the next key).
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // An array of {"time","value","inTangent","outTangent"} (missing fields are 0); an object with a
    // "keys" array is also accepted. Anything else gives an empty curve.
    static AnimationCurve FromJson(const nlohmann::json& json);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    void AddKey(Keyframe key);  // keeps the keys ordered by time

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace hw::platform
