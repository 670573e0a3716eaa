#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "farm/orders/crops/pool/OrderData.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class IGrowObjectUnlocks;
}

namespace hw::farm {

struct OrdersConfig;

// Draws the order that enters a pool: a weighted roll picks a difficulty, an eligible catalogue order of
// it is taken at random, and a fixed chain of fallbacks takes over when nothing fits, first avoiding the
// orders and crops just delivered, then without that preference. No two orders on offer share an order or
// a crop, and a locked crop is never asked for.
class OrderSelector {
  public:
    using Orders = std::vector<std::shared_ptr<const OrderData>>;

    using Inject = platform::Deps<OrdersCatalog, OrdersConfig, core::IGrowObjectUnlocks>;
    OrderSelector(std::shared_ptr<const OrdersCatalog> catalog, std::shared_ptr<const OrdersConfig> config,
                  std::shared_ptr<const core::IGrowObjectUnlocks> unlocks)
        : catalog_(std::move(catalog)), config_(std::move(config)), unlocks_(std::move(unlocks)) {}

    // A standard order, or none (logged).
    std::shared_ptr<const OrderData> SelectOrder(
        const Orders& activeOrders, const Orders& activeSpecialOrders,
        const std::vector<std::string>* deprioritizedGuids,
        const std::vector<core::GrowObjectType>* deprioritizedCropTypes);
    // A Special order, or none (logged).
    std::shared_ptr<const OrderData> SelectSpecialOffer(
        const Orders& activeOrders, const Orders& activeSpecialOrders,
        const std::vector<std::string>* deprioritizedGuids,
        const std::vector<core::GrowObjectType>* deprioritizedCropTypes);

    template <class T>
    static bool HasAny(const std::vector<T>* list) {
        return list && !list->empty();
    }

    // The weighted roll over the configured weights; None when they add up to 0.
    OrderDifficulty RollPrimaryDifficulty() const;

  private:
    struct Avoid {
        const std::set<std::string>* guids = nullptr;
        const std::set<core::GrowObjectType>* crops = nullptr;
    };

    void FillSets(const std::vector<std::string>* guids, const std::vector<core::GrowObjectType>* crops);
    bool IsEligible(const OrderData& order, const Orders& active, const Orders& special, Avoid avoid) const;
    std::shared_ptr<const OrderData> GetRandomOrder(OrderDifficulty difficulty, const Orders& active,
                                                    const Orders& special, Avoid avoid) const;
    // The primary difficulty, then each other standard one of the weight list in list order.
    std::shared_ptr<const OrderData> TryDifficulties(OrderDifficulty primary, const Orders& active,
                                                     const Orders& special, Avoid avoid) const;

    std::shared_ptr<const OrdersCatalog> catalog_;
    std::shared_ptr<const OrdersConfig> config_;
    std::shared_ptr<const core::IGrowObjectUnlocks> unlocks_;
    std::set<std::string> deprioritizedGuidsBuffer_;
    std::set<core::GrowObjectType> deprioritizedCropsBuffer_;
};

}  // namespace hw::farm
