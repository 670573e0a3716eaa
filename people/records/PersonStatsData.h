#pragma once

#include <string>

#include "core/model/StatType.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// A person's three stats, each kept within 0..100 by every add.
struct PersonStatsData {
    static constexpr int kMinStat = 0;
    static constexpr int kMaxStat = 100;

    int health = 0;
    int intellect = 0;
    int happiness = 0;

    void AddHealth(int addValue);
    void AddIntellect(int addValue);
    void AddHappiness(int addValue);

    // 0 for a kind that is not a person stat.
    int GetStat(core::StatType statType) const;
    // A kind that is not a person stat changes nothing.
    void AddStat(core::StatType statType, int count);

    std::string ToString() const;
};
HW_JSON_RECORD(PersonStatsData, health, intellect, happiness)

}  // namespace hw::people
