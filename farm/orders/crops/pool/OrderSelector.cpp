/*
 * Picks the next order to offer from the catalogue at random. SelectOrder rolls a difficulty by
 * weight and falls back to the other configured ones, while SelectSpecialOffer draws from Special
 * orders alone. Both first try to avoid the deprioritized Guids and crops, then try again without
 * that limit. Each candidate must pass IsEligible, which compares it with the orders already on
 * offer in both pools. When nothing fits, they log an error and return null.
 */
#include "farm/orders/crops/pool/OrderSelector.h"

#include <algorithm>

#include "core/progression/IGrowObjectUnlocks.h"
#include "farm/orders/crops/pool/OrdersConfig.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace hw::farm {

namespace {

// The amount is not looked at, so an entry with count 0 still ties up its crop.
bool AsksFor(const OrderData& order, core::GrowObjectType crop) {
    return std::any_of(order.GrowObjectsData.begin(), order.GrowObjectsData.end(),
                       [crop](const GrowObjectOrderData& entry) { return entry.growObjectType == crop; });
}

bool AnyOnOffer(const OrderSelector::Orders& orders, const auto& test) {
    return std::any_of(orders.begin(), orders.end(),
                       [&test](const auto& order) { return order && test(*order); });
}

}  // namespace

void OrderSelector::FillSets(const std::vector<std::string>* guids,
                             const std::vector<core::GrowObjectType>* crops) {
    // The buffers are members that are refilled for each selection. Avoid only points to them, so
    // it must not be used past the next fill.
    deprioritizedGuidsBuffer_.clear();
    deprioritizedCropsBuffer_.clear();
    if (guids)
        for (const std::string& guid : *guids)
            if (!guid.empty()) deprioritizedGuidsBuffer_.insert(guid);
    if (crops) deprioritizedCropsBuffer_.insert(crops->begin(), crops->end());
}

bool OrderSelector::IsEligible(const OrderData& order, const Orders& active, const Orders& special,
                               Avoid avoid) const {
    // A null set means nothing is to be avoided, which is how the second attempt lifts the limit.
    if (avoid.guids && avoid.guids->count(order.Guid)) return false;
    // One deprioritized crop is enough to rule out the whole order.
    if (avoid.crops)
        for (const GrowObjectOrderData& crop : order.GrowObjectsData)
            if (avoid.crops->count(crop.growObjectType)) return false;
    auto sameGuid = [&order](const OrderData& other) { return other.Guid == order.Guid; };
    // Both pools count, so an order on special offer cannot also turn up as a standard one.
    if (AnyOnOffer(active, sameGuid) || AnyOnOffer(special, sameGuid)) return false;
    for (const GrowObjectOrderData& crop : order.GrowObjectsData) {
        // Each crop must be unlocked and not asked for by another order on offer. Without the
        // unlock service, an order with crops never passes.
        if (!unlocks_ || !unlocks_->IsGrowObjectUnlocked(crop.growObjectType)) return false;
        auto asks = [&crop](const OrderData& other) { return AsksFor(other, crop.growObjectType); };
        if (AnyOnOffer(active, asks) || AnyOnOffer(special, asks)) return false;
    }
    return true;
}

std::shared_ptr<const OrderData> OrderSelector::GetRandomOrder(OrderDifficulty difficulty,
                                                               const Orders& active, const Orders& special,
                                                               Avoid avoid) const {
    if (!catalog_) return nullptr;
    const auto& orders = catalog_->Entries();
    auto fits = [&](const OrderData& order) {
        return order.OrderDifficulty == difficulty && IsEligible(order, active, special, avoid);
    };
    // The first pass counts the fitting orders and the second walks to the drawn one, so no list
    // of candidates is built. Both passes must judge an order alike, or the draw would miss its
    // target.
    const auto count =
        std::count_if(orders.begin(), orders.end(), [&fits](const auto& order) { return fits(*order); });
    if (count == 0) return nullptr;
    int r = platform::Random::Range(0, static_cast<int>(count));
    for (const auto& order : orders)
        if (fits(*order) && r-- == 0) return order;
    return nullptr;
}

OrderDifficulty OrderSelector::RollPrimaryDifficulty() const {
    if (!config_) return OrderDifficulty::None;
    int total = 0;
    for (const auto& entry : config_->OrderDifficultyDatas) total += entry.weight;
    // Returning here keeps the random range from being empty when there are no entries or the
    // weights add up to 0.
    if (total <= 0) return OrderDifficulty::None;
    const int r = platform::Random::Range(0, total);
    int sum = 0;
    for (const auto& entry : config_->OrderDifficultyDatas) {
        sum += entry.weight;
        // With weights 5, 3 and 2 the total is 10. Rolls 0 to 4 give the first entry, 5 to 7 the
        // second, and 8 and 9 the third. An entry of weight 0 does not raise the sum, so it is
        // never rolled.
        if (sum > r) return entry.orderDifficulty;
    }
    return OrderDifficulty::None;
}

std::shared_ptr<const OrderData> OrderSelector::TryDifficulties(OrderDifficulty primary, const Orders& active,
                                                                const Orders& special, Avoid avoid) const {
    if (auto order = GetRandomOrder(primary, active, special, avoid)) return order;
    if (!config_) return nullptr;
    for (const auto& entry : config_->OrderDifficultyDatas) {
        // The fallback goes through the entries in config order and ignores their weights, so one
        // of weight 0 can still supply an order. Special is left to SelectSpecialOffer, and the
        // primary has already been tried.
        if (entry.orderDifficulty == OrderDifficulty::Special || entry.orderDifficulty == primary) continue;
        if (auto order = GetRandomOrder(entry.orderDifficulty, active, special, avoid)) return order;
    }
    return nullptr;
}

std::shared_ptr<const OrderData> OrderSelector::SelectOrder(
    const Orders& activeOrders, const Orders& activeSpecialOrders,
    const std::vector<std::string>* deprioritizedGuids,
    const std::vector<core::GrowObjectType>* deprioritizedCropTypes) {
    const bool avoid = HasAny(deprioritizedGuids) || HasAny(deprioritizedCropTypes);
    if (avoid) FillSets(deprioritizedGuids, deprioritizedCropTypes);
    // The roll is made once and shared by both attempts, so lifting the limit does not change the
    // preferred difficulty.
    const OrderDifficulty primary = RollPrimaryDifficulty();
    // Avoidance outranks difficulty: the other difficulties are tried before a deprioritized order
    // of the rolled one is accepted.
    if (avoid)
        if (auto order = TryDifficulties(primary, activeOrders, activeSpecialOrders,
                                         {&deprioritizedGuidsBuffer_, &deprioritizedCropsBuffer_}))
            return order;
    if (auto order = TryDifficulties(primary, activeOrders, activeSpecialOrders, {})) return order;
    platform::Log::Error("No available orders for any difficulty");
    return nullptr;
}

std::shared_ptr<const OrderData> OrderSelector::SelectSpecialOffer(
    const Orders& activeOrders, const Orders& activeSpecialOrders,
    const std::vector<std::string>* deprioritizedGuids,
    const std::vector<core::GrowObjectType>* deprioritizedCropTypes) {
    if (HasAny(deprioritizedGuids) || HasAny(deprioritizedCropTypes)) {
        FillSets(deprioritizedGuids, deprioritizedCropTypes);
        if (auto order = GetRandomOrder(OrderDifficulty::Special, activeOrders, activeSpecialOrders,
                                        {&deprioritizedGuidsBuffer_, &deprioritizedCropsBuffer_}))
            return order;
    }
    // The second draw lifts only the avoidance. Orders must still be unlocked and not clash with
    // those on offer, and no other difficulty steps in.
    auto order = GetRandomOrder(OrderDifficulty::Special, activeOrders, activeSpecialOrders, {});
    if (!order) platform::Log::Error("No available special offers");
    return order;
}

}  // namespace hw::farm
