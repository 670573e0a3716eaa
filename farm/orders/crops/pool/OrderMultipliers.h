#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Json.h"

namespace hw::farm {

class PlotsRegistry;

// From minFieldsCount unlocked plots on, orders are drawn this much bigger and better paid.
struct OrderMultiplierLevel {
    std::int32_t minFieldsCount = 0;
    float requirementMultiplier = 1;
    float profitMultiplier = 1;
};
HW_JSON_RECORD(OrderMultiplierLevel, minFieldsCount, requirementMultiplier, profitMultiplier)

// The level table of the order multipliers (content/settings/OrderMultipliersConfig.json), in any order.
struct OrderMultipliersConfig : platform::ScriptableSingleton<OrderMultipliersConfig> {
    static constexpr const char* kAssetPath = "OrderMultipliersConfig";

    std::vector<OrderMultiplierLevel> Levels;

    // The level with the highest threshold not above fieldsCount (the later one on a tie); the first level
    // when none is reached; the neutral {0, 1, 1} without levels.
    OrderMultiplierLevel GetLevelForFieldsCount(std::int32_t fieldsCount) const;
};
HW_JSON_RECORD(OrderMultipliersConfig, Levels)

// The multipliers the farm's size gives the orders drawn now.
class OrderMultipliersService {
  public:
    using Inject = platform::Deps<OrderMultipliersConfig, PlotsRegistry>;
    OrderMultipliersService(std::shared_ptr<const OrderMultipliersConfig> config,
                            std::shared_ptr<const PlotsRegistry> plotsRegistry)
        : config_(std::move(config)), plotsRegistry_(std::move(plotsRegistry)) {}

    // Plots of every field type whose saved record says unlocked.
    std::int32_t GetUnlockedFieldsCount() const;
    OrderMultiplierLevel GetCurrentLevel() const;
    std::int32_t GetModifiedRequirement(std::int32_t baseRequirement) const;
    std::int32_t GetModifiedProfit(std::int32_t baseProfit) const;

  private:
    std::shared_ptr<const OrderMultipliersConfig> config_;
    std::shared_ptr<const PlotsRegistry> plotsRegistry_;
};

}  // namespace hw::farm
