#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::core {

struct MoneyToMultiplier {
    std::int32_t money = 0;
    float multiplier = 1;
};
HW_JSON_RECORD(MoneyToMultiplier, money, multiplier)

struct StatToMultiplier {
    std::int32_t statValue = 0;
    float multiplier = 1;
};
HW_JSON_RECORD(StatToMultiplier, statValue, multiplier)

struct MoneyToRoomMultiplier {
    std::int32_t money = 0;
    float multiplier = 0;
};
HW_JSON_RECORD(MoneyToRoomMultiplier, money, multiplier)

// Tunes scripted events by the player's situation: losses of money scale with the balance, losses of a
// stat with that stat, and a chance roll is guaranteed after a run of failed rolls.
struct DynamicGraphMultiplier : platform::ScriptableSingleton<DynamicGraphMultiplier> {
    static constexpr const char* kAssetPath = "DynamicGraphMultiplier";
    static constexpr const char* kChanceCountKey = "GraphChanceCount";

    std::int32_t countToGet100Chance = 3;
    std::vector<MoneyToMultiplier> moneyToMultipliers;
    std::vector<StatToMultiplier> statsToMultipliers;
    std::vector<MoneyToRoomMultiplier> moneyToRoomMultipliers;

    void Initialize() { Load(); }

    // Counts this roll; true when it is the guaranteed one (the count then starts again).
    bool Check100Chance();
    void Reset100Chance();
    // Gains pass unchanged; a cost is scaled by the row of the current balance.
    std::int32_t GetMoneyAfterMultiply(std::int32_t moneyToMultiply) const;
    // Gains pass unchanged; a loss is scaled by the row of the person's current stat.
    std::int32_t GetStatAfterMultiplier(std::int32_t statValue, std::int32_t statToMultiply) const;
    float GetRoomCostMultiplier() const;

    std::int32_t CurrentChanceCount() const { return currentChanceCount_; }
    void Save() const;
    void Load();

  private:
    std::int32_t currentChanceCount_ = 0;
};
HW_JSON_RECORD(DynamicGraphMultiplier, countToGet100Chance, moneyToMultipliers, statsToMultipliers,
               moneyToRoomMultipliers)

}  // namespace hw::core
