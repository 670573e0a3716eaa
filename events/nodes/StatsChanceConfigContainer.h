#pragma once

#include <vector>

#include "core/model/StatType.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/engine/SettingsLoader.h"

namespace hw::events {

// How a person's stat moves the success chance of a roll.
struct StatsChanceConfigContainer : platform::ScriptableSingleton<StatsChanceConfigContainer> {
    static constexpr const char* kAssetPath = "StatsChanceConfigContainer";

    struct StatValueToMultiplier {
        platform::Vector2Int statMinMaxValue;  // both ends included
        float mul = 1;
    };
    struct ConfigData {
        core::StatType statType = core::StatType::None;
        std::vector<StatValueToMultiplier> statValuesToMultipliers;
    };

    std::vector<ConfigData> configsData;

    // Percent 0..100; the chance unchanged for StatType None, a stat without a table or a value that no
    // bracket holds.
    int GetChance(int originalChance, core::StatType statType, int personStatValue) const;
};
HW_JSON_RECORD(StatsChanceConfigContainer::StatValueToMultiplier, statMinMaxValue, mul)
HW_JSON_RECORD(StatsChanceConfigContainer::ConfigData, statType, statValuesToMultipliers)
HW_JSON_RECORD(StatsChanceConfigContainer, configsData)

}  // namespace hw::events
