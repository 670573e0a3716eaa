#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/economy/StatItemData.h"
#include "core/model/GrowObjectType.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::farm {

// Easy, Mid and Hard orders make up the standard pool, Special ones the special pool. None is what a roll
// over weights that add up to 0 gives.
enum class OrderDifficulty : std::int32_t { None = 0, Easy = 1, Mid = 2, Hard = 3, Special = 4 };

// One crop of an order and its amount before the requirement multiplier.
struct GrowObjectOrderData {
    core::GrowObjectType growObjectType = core::GrowObjectType::None;
    std::int32_t count = 0;
};
HW_JSON_RECORD(GrowObjectOrderData, growObjectType, count)

// An authored crop order. Everything at run time refers to it by its Guid, compared as exact text.
struct OrderData {
    std::string Guid;
    farm::OrderDifficulty OrderDifficulty = farm::OrderDifficulty::None;
    core::StatItemData RewardData;                     // the kind and its amount before the profit multiplier
    std::vector<GrowObjectOrderData> GrowObjectsData;  // in display order

    // A new identifier in the 8-4-4-4-12 lowercase hexadecimal form.
    static std::string GenerateLogicalGuid();
};
HW_JSON_RECORD(OrderData, Guid, OrderDifficulty, RewardData, GrowObjectsData)

// Every order of the farm (content/settings/OrdersCatalog.json), in catalogue order: selection counts and
// picks in this order, and a lookup by Guid takes the first match.
struct OrdersCatalog : platform::ScriptableSingleton<OrdersCatalog> {
    static constexpr const char* kAssetPath = "OrdersCatalog";

    std::vector<OrderData> Orders;

    // The orders as the pools share them, made once from Orders.
    const std::vector<std::shared_ptr<const OrderData>>& Entries() const;
    // The first order with that Guid, or none.
    std::shared_ptr<const OrderData> Find(const std::string& guid) const;
    // The authoring check: empty and shared identifiers, logged.
    void CheckGuids() const;
    void Initialize() { CheckGuids(); }

  private:
    mutable std::vector<std::shared_ptr<const OrderData>> entries_;
    mutable bool built_ = false;
};
HW_JSON_RECORD(OrdersCatalog, Orders)

// An order on offer with the multipliers it was drawn with, kept however the farm grows afterwards.
class ActiveOrderData {
  public:
    ActiveOrderData() = default;
    ActiveOrderData(std::shared_ptr<const farm::OrderData> orderData, float requirementMultiplier,
                    float profitMultiplier)
        : orderData_(std::move(orderData)),
          requirementMultiplier_(requirementMultiplier),
          profitMultiplier_(profitMultiplier) {}

    const std::shared_ptr<const farm::OrderData>& OrderData() const { return orderData_; }
    float RequirementMultiplier() const { return requirementMultiplier_; }
    float ProfitMultiplier() const { return profitMultiplier_; }
    const std::string& Guid() const;

    // Rounded up, in single precision.
    std::int32_t GetModifiedRequirement(std::int32_t baseRequirement) const {
        return ModifiedRequirement(requirementMultiplier_, baseRequirement);
    }
    // Rounded up to a multiple of 10, in single precision.
    std::int32_t GetModifiedProfit(std::int32_t baseProfit) const {
        return ModifiedProfit(profitMultiplier_, baseProfit);
    }
    std::int32_t ModifiedReward() const {
        return orderData_ ? GetModifiedProfit(orderData_->RewardData.itemCount) : 0;
    }

    static std::int32_t ModifiedRequirement(float multiplier, std::int32_t base) {
        const float product = multiplier * static_cast<float>(base);
        return static_cast<std::int32_t>(std::ceil(product));
    }
    static std::int32_t ModifiedProfit(float multiplier, std::int32_t base) {
        const float tenths = multiplier * static_cast<float>(base) / 10.0f;
        return static_cast<std::int32_t>(std::ceil(tenths)) * 10;
    }

  private:
    std::shared_ptr<const farm::OrderData> orderData_;
    float requirementMultiplier_ = 0;
    float profitMultiplier_ = 0;
};

namespace OrderPickupVisuals {
// The crop whose crate the truck loads for the order: the first entry asking for more than 0 of a real
// crop, else the first entry's crop; None without entries.
core::GrowObjectType GetTruckBoxGrowType(const OrderData* order);
}  // namespace OrderPickupVisuals

}  // namespace hw::farm
