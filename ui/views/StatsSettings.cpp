/*
 * Looks up the per-stat entries by linear search, where the first match wins, and corrects an
 * unusable show time.
 */
#include "ui/views/StatsSettings.h"

#include <cmath>

#include "platform/runtime/Log.h"

namespace hw::ui {

std::string StatsSettings::GetSprite(core::StatType statType) const {
    for (const StatSprite& entry : statTypesToSprites)
        if (entry.statType == statType) return entry.sprite;
    platform::Log::Error("Stat sprite not found for " + std::string(core::EnumName(statType)));
    return {};
}

const StatsSettings::StatBoostData* StatsSettings::GetStatBoostData(core::StatType statType) const {
    for (const StatBoostData& entry : statsBoostData)
        if (entry.statType == statType) return &entry;
    // No entry is not logged here, so callers must check for null. A returned pointer is valid
    // only while statsBoostData is unchanged.
    return nullptr;
}

void StatsSettings::Initialize() {
    // NaN is not below 0, so it needs the finite check; 0 is accepted.
    if (!std::isfinite(ShowDuration) || ShowDuration < 0) {
        platform::Log::Warning("StatsSettings: ShowDuration " + std::to_string(ShowDuration) +
                               " is not a time; 1 is used");
        ShowDuration = 1;
    }
}

}  // namespace hw::ui
