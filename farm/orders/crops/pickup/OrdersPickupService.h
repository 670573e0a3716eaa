#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/economy/StatItemData.h"
#include "core/model/GrowObjectType.h"
#include "farm/orders/crops/pool/OrderData.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Json.h"

namespace hw::core {
class StatItemsApplier;
}

namespace hw::farm {

class OrdersPoolService;
class PickupViewController;

// The rewards of the orders sent and not yet collected, and the crates of their trip, as the store keeps
// them ("OrdersPickupPending_v1"): the sent orders have left the pools and their crops the barn, so what
// they pay must outlive a quit or a trip home.
struct OrdersPickupPendingSave {
    std::vector<core::StatItemData> rewards;  // one entry a kind, in the order the kinds were first added
    std::vector<core::GrowObjectType> crates;
};
HW_JSON_RECORD(OrdersPickupPendingSave, rewards, crates)

// Keeps the rewards of the sent orders until the truck is collected, starts the truck when a batch is
// sent, and grants the rewards once through the reward applier on collection.
class OrdersPickupService {
  public:
    static constexpr const char* Placement = "farm_order_pickup";
    static constexpr const char* kPendingKey = "OrdersPickupPending_v1";

    using Inject = platform::Deps<PickupViewController, OrdersPoolService, core::StatItemsApplier>;
    OrdersPickupService(std::shared_ptr<PickupViewController> pickupViewController,
                        std::shared_ptr<OrdersPoolService> ordersPoolService,
                        std::shared_ptr<core::StatItemsApplier> statItemsApplier);
    ~OrdersPickupService() { Dispose(); }

    // Subscribes to the sent batches; rewards still pending from an earlier visit send the truck again.
    void Initialize();
    bool IsArriving() const;
    bool ShouldShowCollectUi() const;
    platform::Vector3 RewardFlyWorldPosition() const;
    void Collect();
    // Grants the pending rewards once, flying from that world point; nothing unless the truck is back.
    void CollectAt(platform::Vector3 pickupWorldPosition);
    // The tutorial's delivery, made again when a restart left nothing pending and the truck parked.
    void EnsureTutorialPhase3Part2PickupRecovery(const ActiveOrderData& tutorialActiveOrder);
    void Dispose() { disposables_.Dispose(); }

    const std::vector<core::StatItemData>& PendingRewards() const { return pending_.rewards; }

  private:
    void OnBatch(const std::vector<ActiveOrderData>& batch);
    void AddPending(core::StatItemType kind, std::int32_t amount);
    void Load();
    void Save() const;

    std::shared_ptr<PickupViewController> pickupViewController_;
    std::shared_ptr<OrdersPoolService> ordersPoolService_;
    std::shared_ptr<core::StatItemsApplier> statItemsApplier_;
    platform::CompositeDisposable disposables_;
    OrdersPickupPendingSave pending_;
};

}  // namespace hw::farm
