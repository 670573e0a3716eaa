#pragma once

#include <vector>

#include "core/model/DayTimeType.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"

namespace hw::platform {
HW_JSON_RECORD(Keyframe, time, value, inTangent, outTangent)
}

namespace hw::life {

// One light preset of the sun: the period it belongs to and how far into the period the light has gone
// towards the next preset (curve over the period's passed fraction, as keys).
struct VisualData {
    core::DayTimeType dayTimeType = core::DayTimeType::Morning;
    platform::Color lightColor{1, 1, 1, 1};
    float intensity = 1;
    float shadowStrength = 1;
    platform::Vector3 lightRotation{50, -30, 0};
    std::vector<platform::Keyframe> curve{{0, 0, 1, 1}, {1, 1, 1, 1}};
};
HW_JSON_RECORD(VisualData, dayTimeType, lightColor, intensity, shadowStrength, lightRotation, curve)

// The sun through the day: one preset per period, in period order.
struct VisualDataSettings : platform::ScriptableSingleton<VisualDataSettings> {
    static constexpr const char* kAssetPath = "VisualDataSettings";

    std::vector<life::VisualData> VisualData;
    float AnimationDuration = 1.5f;
};
HW_JSON_RECORD(VisualDataSettings, VisualData, AnimationDuration)

}  // namespace hw::life
