/*
 * Counts the farm's unlocked plots, takes a multiplier level from the config by that count and
 * applies it to base amounts. The count is made anew on each call, so results follow the farm as
 * it grows.
 */
#include "farm/orders/crops/pool/OrderMultipliers.h"

#include "farm/fields/plots/PlotsRegistry.h"
#include "farm/orders/crops/pool/OrderData.h"

namespace hw::farm {

OrderMultiplierLevel OrderMultipliersConfig::GetLevelForFieldsCount(std::int32_t fieldsCount) const {
    if (Levels.empty()) return {};
    OrderMultiplierLevel best = Levels.front();
    for (const OrderMultiplierLevel& level : Levels)
        if (level.minFieldsCount <= fieldsCount && level.minFieldsCount >= best.minFieldsCount) best = level;
    return best;
}

std::int32_t OrderMultipliersService::GetUnlockedFieldsCount() const {
    if (!plotsRegistry_) return 0;
    std::int32_t count = 0;
    for (const auto& plot : plotsRegistry_->Entities())
        if (plot && plot->Data().isUnlocked) ++count;
    return count;
}

OrderMultiplierLevel OrderMultipliersService::GetCurrentLevel() const {
    return config_ ? config_->GetLevelForFieldsCount(GetUnlockedFieldsCount()) : OrderMultiplierLevel{};
}

std::int32_t OrderMultipliersService::GetModifiedRequirement(std::int32_t baseRequirement) const {
    // Shares its rounding with ActiveOrderData: a multiplier of 1.5 turns 3 into 4.5 and then 5.
    return ActiveOrderData::ModifiedRequirement(GetCurrentLevel().requirementMultiplier, baseRequirement);
}

std::int32_t OrderMultipliersService::GetModifiedProfit(std::int32_t baseProfit) const {
    // A multiplier of 1.5 turns 45 into 67.5, which rounds up to 70. Even a multiplier of 1 turns
    // 45 into 50.
    return ActiveOrderData::ModifiedProfit(GetCurrentLevel().profitMultiplier, baseProfit);
}

}  // namespace hw::farm
