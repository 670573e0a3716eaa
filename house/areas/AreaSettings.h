/*
 * Holds the tuning of the furniture wave as plain data filled from JSON. Authored curves stay as
 * lists of keys until a caller asks for an engine curve. The record lines name the fields
 * exchanged with the file, so a new field has to be added there as well.
 */
#pragma once

#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"

namespace hw::house {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};
HW_JSON_RECORD(CurveKey, time, value, inTangent, outTangent)

// An authored curve in a settings file: {"keys": [{"time":0,"value":0,"inTangent":1,"outTangent":1}, ...]}.
struct SettingsCurve {
    std::vector<CurveKey> keys;

    // Builds a new curve on each call, with the keys in file order and no sorting; an empty list
    // gives a curve without keyframes.
    platform::AnimationCurve Curve() const {
        std::vector<platform::Keyframe> frames;
        frames.reserve(keys.size());
        // The keyframe is filled by position: time, value, in tangent, out tangent. All four are
        // floats, so a swapped pair would still compile and quietly bend the curve.
        for (const CurveKey& k : keys) frames.push_back({k.time, k.value, k.inTangent, k.outTangent});
        return platform::AnimationCurve(std::move(frames));
    }
};
HW_JSON_RECORD(SettingsCurve, keys)

// Timings and curves of the wave in which room furniture leaves and enters when a stage is unlocked
// (content/settings/AreaSettings.json; every value comes from the file).
struct AreaSettings : platform::ScriptableSingleton<AreaSettings> {
    // The settings file's name without folder or extension; renaming the file means changing this
    // too.
    static constexpr const char* kAssetPath = "AreaSettings";

    platform::Vector3 FurnitureStartOffset{};
    platform::Vector3 FurnitureStartScale{};
    float FurnitureRemoveMaxInterval = 0;
    float FurnitureRemoveDuration = 0;
    float FurnitureRemoveTotalDuration = 0;
    SettingsCurve FurnitureRemoveMoveCurve;
    SettingsCurve FurnitureRemoveScaleCurve;
    float FurnitureSpawnMaxInterval = 0;
    float FurnitureSpawnDuration = 0;
    float FurnitureSpawnTotalDuration = 0;
    SettingsCurve FurnitureSpawnMoveCurve;
    SettingsCurve FurnitureSpawnScaleCurve;
    SettingsCurve FurnitureRemoveACurve;
    SettingsCurve FurnitureSpawnACurve;
};
HW_JSON_RECORD(AreaSettings, FurnitureStartOffset, FurnitureStartScale, FurnitureRemoveMaxInterval,
               FurnitureRemoveDuration, FurnitureRemoveTotalDuration, FurnitureRemoveMoveCurve,
               FurnitureRemoveScaleCurve, FurnitureSpawnMaxInterval, FurnitureSpawnDuration,
               FurnitureSpawnTotalDuration, FurnitureSpawnMoveCurve, FurnitureSpawnScaleCurve,
               FurnitureRemoveACurve, FurnitureSpawnACurve)

}  // namespace hw::house
