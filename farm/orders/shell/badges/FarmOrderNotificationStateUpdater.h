#pragma once

#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::farm {

class FarmNotificationService;
class IInventoryService;
class OrdersPoolService;

// Keeps the farm button's ready-order count while the player is on the farm: the standard orders the
// barn could fill, and the special ones too while they are unlocked and their cycle is not used up.
class FarmOrderNotificationStateUpdater {
  public:
    using Inject = platform::Deps<OrdersPoolService, IInventoryService, FarmNotificationService>;
    FarmOrderNotificationStateUpdater(std::shared_ptr<OrdersPoolService> pool,
                                      std::shared_ptr<IInventoryService> inventory,
                                      std::shared_ptr<FarmNotificationService> badges)
        : pool_(std::move(pool)), inventory_(std::move(inventory)), badges_(std::move(badges)) {}
    ~FarmOrderNotificationStateUpdater() { Dispose(); }

    void Bind();
    void Dispose() { disposables_.Dispose(); }
    int CountReadyOrders() const;

  private:
    void Recompute();

    std::shared_ptr<OrdersPoolService> pool_;
    std::shared_ptr<IInventoryService> inventory_;
    std::shared_ptr<FarmNotificationService> badges_;
    platform::CompositeDisposable disposables_;
    bool bound_ = false;
};

}  // namespace hw::farm
