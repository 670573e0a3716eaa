/*
 * Scales a roll's success chance by the first multiplier bracket that holds the person's stat
 * value, reading the table that configsData keeps for that stat.
 */
#include "events/nodes/StatsChanceConfigContainer.h"

#include <algorithm>
#include <cmath>

namespace hw::events {

int StatsChanceConfigContainer::GetChance(int originalChance, core::StatType statType,
                                          int personStatValue) const {
    if (statType == core::StatType::None) return originalChance;
    auto config = std::find_if(configsData.begin(), configsData.end(),
                               [statType](const ConfigData& data) { return data.statType == statType; });
    if (config == configsData.end()) return originalChance;
    for (const StatValueToMultiplier& bracket : config->statValuesToMultipliers) {
        // Brackets are tried in their stored order, so where two overlap the earlier one wins.
        if (bracket.statMinMaxValue.x <= personStatValue && personStatValue <= bracket.statMinMaxValue.y) {
            const float product = bracket.mul * static_cast<float>(originalChance);
            // 50 times 1.25 gives 62.5 and so 62; 50 times 3 gives 150, cut to 100.
            const int rounded = static_cast<int>(std::nearbyint(product));  // halves to even
            return std::clamp(rounded, 0, 100);
        }
    }
    return originalChance;
}

}  // namespace hw::events
