/*
 * Changes and reads a person's stats, either by name or by a StatType chosen at run time. AddStat
 * goes through the named adders, and these share AddClamped, so the range is enforced in one
 * place.
 */
#include "people/records/PersonStatsData.h"

#include <algorithm>
#include <cstdint>

#include "platform/runtime/TextFormat.h"

namespace hw::people {
namespace {

// Summed wide so that a huge reward or penalty clamps instead of wrapping around.
void AddClamped(int& stat, int addValue) {
    // With a stat of 95, adding 10 gives 105 and is kept as 100; with 3, adding -10 gives -7 and
    // is kept as 0.
    std::int64_t sum = static_cast<std::int64_t>(stat) + addValue;
    stat =
        static_cast<int>(std::clamp<std::int64_t>(sum, PersonStatsData::kMinStat, PersonStatsData::kMaxStat));
}

}  // namespace

void PersonStatsData::AddHealth(int addValue) {
    AddClamped(health, addValue);
}

void PersonStatsData::AddIntellect(int addValue) {
    AddClamped(intellect, addValue);
}

void PersonStatsData::AddHappiness(int addValue) {
    AddClamped(happiness, addValue);
}

int PersonStatsData::GetStat(core::StatType statType) const {
    switch (statType) {
        case core::StatType::Health:
            return health;
        case core::StatType::Happiness:
            return happiness;
        case core::StatType::Intellect:
            return intellect;
        default:
            // The same value as a stat that has run down to 0, so a caller cannot tell the two
            // apart from the result.
            return 0;
    }
}

void PersonStatsData::AddStat(core::StatType statType, int count) {
    switch (statType) {
        case core::StatType::Health:
            AddHealth(count);
            break;
        case core::StatType::Happiness:
            AddHappiness(count);
            break;
        case core::StatType::Intellect:
            AddIntellect(count);
            break;
        default:
            break;
    }
}

std::string PersonStatsData::ToString() const {
    return platform::Format("health: {0}\nintellect: {1}\nhappiness: {2}", health, intellect, happiness);
}

}  // namespace hw::people
