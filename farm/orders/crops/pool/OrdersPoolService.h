/*
 * Keeps two parallel sets of order state, one for the standard pool and one for the special pool:
 * the orders on offer, a count of picks left and a cooldown timer. Most private steps come in a
 * standard and a special form, while Refill and Restore serve either pool through their
 * parameters. Callers change state through the public methods and read it through const
 * references, read-only properties and an observable, so writing stays inside the class. Expiry
 * arrives through the events of the timers, which can fire inside the very call that arms them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "farm/orders/crops/pool/ActiveOrdersCollection.h"
#include "farm/orders/crops/pool/OrderData.h"
#include "farm/orders/tutorial/IFarmTutorialRunner.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subject.h"

namespace hw::services {
class AnalyticsController;
}

namespace hw::farm {

// These types appear here only behind pointers and references or as template arguments, so naming
// them is enough; code that calls into them has to include their headers.
class FarmTutorialSettings;
class GlobalOrdersResetTimer;
class IInventoryService;
class OrderMultipliersService;
class OrderSelector;
class OrdersPoolPersistence;
class OrdersPoolResetTimer;
struct ActiveOrderSaveData;
class SpecialOrdersPoolResetTimer;
struct OrdersCatalog;
struct OrdersConfig;

// The crop orders on offer on the farm: a standard pool and a special one, each handing out a cycle of
// picks, cooling down once used up and renewed by the global reset. Delivered orders leave their pool and
// take their crops out of the barn; the pool tops itself up with orders unlike them. While the farm
// tutorial runs only its order is on offer. Every change is saved.
class OrdersPoolService {
  public:
    using Batch = std::vector<ActiveOrderData>;
    using Inject = platform::Deps<OrdersPoolPersistence, OrdersPoolResetTimer, SpecialOrdersPoolResetTimer,
                                  GlobalOrdersResetTimer, OrderSelector, OrderMultipliersService,
                                  OrdersConfig, OrdersCatalog, IInventoryService, FarmTutorialSettings,
                                  FarmTutorialRunners, services::AnalyticsController>;
    // The parameters follow the order of the types in Inject, so keep the two lists in step when a
    // dependency is added. The tutorial runners come by value, the rest as shared pointers.
    OrdersPoolService(std::shared_ptr<OrdersPoolPersistence> persistence,
                      std::shared_ptr<OrdersPoolResetTimer> standardCooldown,
                      std::shared_ptr<SpecialOrdersPoolResetTimer> specialCooldown,
                      std::shared_ptr<GlobalOrdersResetTimer> globalReset,
                      std::shared_ptr<OrderSelector> selector,
                      std::shared_ptr<OrderMultipliersService> multipliers,
                      std::shared_ptr<const OrdersConfig> config,
                      std::shared_ptr<const OrdersCatalog> catalog,
                      std::shared_ptr<IInventoryService> inventory,
                      std::shared_ptr<FarmTutorialSettings> tutorialSettings, FarmTutorialRunners tutorial,
                      std::shared_ptr<services::AnalyticsController> analytics);
    ~OrdersPoolService();

    void Initialize();
    void CompleteOrders(const Batch& ordersData);
    // The barn holds every crop's modified requirement; true for an order without crops.
    bool IsOrderReady(const ActiveOrderData& activeOrder) const;
    bool IsOrderUnseen(const std::string& guid) const;
    void MarkOrderSeenInPopup(const std::string& guid);
    void UnlockSpecialByRewardVideo();
    void EnsureNormalOrdersAfterTutorial();
    void Dispose();

    // Both getters return the live collection, not a snapshot: a reference that is kept shows
    // later changes and is valid only as long as the service.
    const ActiveOrdersCollection& ActiveOrders() const { return activeOrders_; }
    const ActiveOrdersCollection& ActiveSpecialOrders() const { return activeSpecialOrders_; }
    platform::ReadOnlyReactiveProperty<bool> IsSpecialUnlocked() const {
        return isSpecialUnlocked_.AsReadOnly();
    }
    platform::ReadOnlyReactiveProperty<bool> IsSpecialCompleted() const {
        return isSpecialCompleted_.AsReadOnly();
    }
    // A batch holds its own order elements, so a subscriber can still read them after the orders
    // have left their pool.
    platform::Observable<Batch> OnOrdersCompletedBatch() const { return onOrdersCompletedBatch_; }

    // Worked out from the runners at each call rather than stored, so the answer can change during
    // a visit.
    bool IsTutorialCompleted() const { return IsFarmTutorialDone(tutorial_); }
    // The tutorial's order while the tutorial runs and names one; none otherwise.
    std::shared_ptr<const OrderData> TutorialOrder() const;
    std::int32_t StandardPicksRemaining() const { return standardPicksRemaining_; }
    std::int32_t SpecialPicksRemaining() const { return specialPicksRemaining_; }

  private:
    void SetupOrders();
    void SetupTutorialState();
    void StartNewStandardCycle();
    void StartNewSpecialCycle();
    void RefillStandard();
    void RefillSpecial();
    void Refill(bool special);
    // Both the list and the pick count are passed by reference to be written, which lets one
    // routine serve either pool; the caller must pass a list and a count of the same pool.
    void Restore(ActiveOrdersCollection& list, std::int32_t& picks,
                 const std::vector<ActiveOrderSaveData>& saved, std::int32_t maxCount);
    void OnGlobalReset();
    void SaveStandard();
    void SaveSpecial();
    // A pool is used up only when nothing is on offer and no picks are left. With 0 picks and 2
    // orders still listed it is not, nor with an empty list and 3 picks. A count below zero reads
    // as none left.
    bool IsStandardExhausted() const { return activeOrders_.Empty() && standardPicksRemaining_ <= 0; }
    bool IsSpecialExhausted() const { return activeSpecialOrders_.Empty() && specialPicksRemaining_ <= 0; }
    void ClearDeprioritized();
    void RecordInteraction(const char* status, bool special, const ActiveOrderData& order,
                           std::int32_t paid) const;

    std::shared_ptr<OrdersPoolPersistence> persistence_;
    // ActivateTimer on a cooldown that has already run out raises the expiry event before it
    // returns, so state that a handler reads has to be in order before the call.
    std::shared_ptr<OrdersPoolResetTimer> standardCooldown_;
    std::shared_ptr<SpecialOrdersPoolResetTimer> specialCooldown_;
    // Raises its expiry before its old key is deleted and the next period armed, so a handler
    // can't count on the new period being stored yet.
    std::shared_ptr<GlobalOrdersResetTimer> globalReset_;
    std::shared_ptr<OrderSelector> selector_;
    std::shared_ptr<OrderMultipliersService> multipliers_;
    std::shared_ptr<const OrdersConfig> config_;
    std::shared_ptr<const OrdersCatalog> catalog_;
    std::shared_ptr<IInventoryService> inventory_;
    std::shared_ptr<FarmTutorialSettings> tutorialSettings_;
    FarmTutorialRunners tutorial_;
    std::shared_ptr<services::AnalyticsController> analytics_;

    ActiveOrdersCollection activeOrders_;
    ActiveOrdersCollection activeSpecialOrders_;
    platform::ReactiveProperty<bool> isSpecialUnlocked_{false};
    platform::ReactiveProperty<bool> isSpecialCompleted_{false};
    platform::Subject<Batch> onOrdersCompletedBatch_;
    // Both counts start at 0, so a pool with an empty list already tests as exhausted until its
    // picks are set.
    std::int32_t standardPicksRemaining_ = 0;
    std::int32_t specialPicksRemaining_ = 0;
    // As members these four buffers keep their contents between calls, so leftovers carry into the
    // next use unless they are emptied first.
    std::vector<std::shared_ptr<const OrderData>> selectorActiveBuffer_;
    std::vector<std::shared_ptr<const OrderData>> selectorSpecialBuffer_;
    std::vector<std::string> refillDeprioritizedGuids_;
    std::vector<core::GrowObjectType> refillDeprioritizedCrops_;
    // Handlers must be attached before the timers are armed. A cooldown that ran out while the
    // game was closed completes inside the arming call and its key is then deleted, so a handler
    // added later would miss that expiry.
    platform::EngineEvent<>::Id standardExpiredId_{}, specialExpiredId_{}, globalExpiredId_{};
    bool subscribed_ = false;
};

}  // namespace hw::farm
