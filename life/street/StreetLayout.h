#pragma once

#include <vector>

#include "core/model/DayTimeType.h"
#include "platform/engine/Math.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"

namespace hw::life {

// One path of the street: its control points in the house's space.
struct StreetPathData {
    std::vector<platform::Vector3> points;
    int resolution = 8;
};
HW_JSON_RECORD(StreetPathData, points, resolution)

// The lanes and pavements in front of one house (content/settings/StreetLayout_HouseN.json).
struct StreetLayout {
    static constexpr const char* kAssetFormat = "StreetLayout_House{0}";

    std::vector<StreetPathData> transportPaths;
    std::vector<StreetPathData> walkerPaths;
    // The street lamps' feet, and the period of the day they are on in.
    std::vector<platform::Vector3> lamps;
    core::DayTimeType enableStreetLighting = core::DayTimeType::Evening;
};
HW_JSON_RECORD(StreetLayout, transportPaths, walkerPaths, lamps, enableStreetLighting)

}  // namespace hw::life
