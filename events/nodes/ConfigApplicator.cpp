/*
 * Scales a reward row through DynamicGraphMultiplier, then adds the stat changes to the person and
 * the money to MoneyController. The row's addIncome and addTrophyRoad are not applied here.
 */
#include "events/nodes/ConfigApplicator.h"

#include "core/economy/DynamicGraphMultiplier.h"
#include "core/economy/MoneyController.h"

namespace hw::events {

void ConfigApplicator::ApplyConfig(people::AllPersonData& personAllData,
                                   const ConfigData::LocationData& houseData) {
    auto& multiplier = core::DynamicGraphMultiplier::Instance();
    // A person without a stats record skips only this block; the money below is still paid.
    if (personAllData.personStatsData) {
        people::PersonStatsData& stats = *personAllData.personStatsData;
        // Every change is scaled by the stat as it was before any of them lands.
        const int happiness = multiplier.GetStatAfterMultiplier(stats.happiness, houseData.addHappiness);
        const int health = multiplier.GetStatAfterMultiplier(stats.health, houseData.addHealth);
        const int intellect = multiplier.GetStatAfterMultiplier(stats.intellect, houseData.addIntellect);
        stats.AddHappiness(happiness);
        stats.AddHealth(health);
        stats.AddIntellect(intellect);
    }
    // Zero means no money change, so neither controller nor multiplier is asked; negative amounts
    // do go through.
    if (houseData.addMoney != 0) {
        if (core::MoneyController* money = core::MoneyController::Instance())
            money->AddGraphMoney(multiplier.GetMoneyAfterMultiply(houseData.addMoney));
    }
}

}  // namespace hw::events
