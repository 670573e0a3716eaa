/*
 * Recounts the ready orders from scratch when the order lists, the special orders' state or the
 * inventory change, and hands the sum to the badge service. Bind subscribes and makes the first
 * count. The signals share one Recompute, so there is no running total to keep in step.
 */
#include "farm/orders/shell/badges/FarmOrderNotificationStateUpdater.h"

#include "farm/fields/barn/IInventoryService.h"
#include "farm/orders/crops/pool/OrdersPoolService.h"
#include "farm/orders/shell/badges/FarmNotificationService.h"
#include "platform/runtime/Log.h"

namespace hw::farm {

void FarmOrderNotificationStateUpdater::Bind() {
    // A second Bind would double the subscriptions, and with them the recounts and saves.
    if (bound_) {
        platform::Log::Warning("[FarmOrderNotificationStateUpdater] Already bound.");
        return;
    }
    bound_ = true;
    if (pool_) {
        auto recompute = [this](const auto&) { Recompute(); };
        pool_->ActiveOrders().ObserveCountChanged().Subscribe(recompute).AddTo(disposables_);
        pool_->ActiveSpecialOrders().ObserveCountChanged().Subscribe(recompute).AddTo(disposables_);
        pool_->IsSpecialUnlocked().Subscribe(recompute).AddTo(disposables_);
        pool_->IsSpecialCompleted().Subscribe(recompute).AddTo(disposables_);
        pool_->OnOrdersCompletedBatch().Subscribe(recompute).AddTo(disposables_);
        if (inventory_) inventory_->OnInventoryChanged().Subscribe(recompute).AddTo(disposables_);
    }
    // Runs without a pool too: the count is then 0 and replaces the number kept from an earlier
    // visit.
    Recompute();
}

void FarmOrderNotificationStateUpdater::Recompute() {
    if (badges_) badges_->SetOrderReadyCount(CountReadyOrders());
}

int FarmOrderNotificationStateUpdater::CountReadyOrders() const {
    if (!pool_) return 0;
    int count = 0;
    for (const ActiveOrderData& order : pool_->ActiveOrders().Items())
        if (pool_->IsOrderReady(order)) ++count;
    // With 2 standard orders and 1 special order ready the result is 3, but 2 while the special
    // ones are locked or completed.
    if (pool_->IsSpecialCompleted().Value() || !pool_->IsSpecialUnlocked().Value()) return count;
    for (const ActiveOrderData& order : pool_->ActiveSpecialOrders().Items())
        if (pool_->IsOrderReady(order)) ++count;
    return count;
}

}  // namespace hw::farm
