/*
 * Carries order rewards from the sent batch to the payout. OnBatch merges a batch into pending_,
 * saves it and starts an idle truck; CollectAt empties pending_, saves again, grants the rewards
 * and tells the truck controller. pending_ is mirrored in the preferences after these changes, and
 * Initialize reads it back to resume a trip.
 */
#include "farm/orders/crops/pickup/OrdersPickupService.h"

#include <algorithm>

#include "core/economy/StatItemsApplier.h"
#include "farm/orders/crops/pickup/PickupViewController.h"
#include "farm/orders/crops/pool/OrdersPoolService.h"
#include "farm/orders/tutorial/FarmTutorialPersistence.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::farm {

OrdersPickupService::OrdersPickupService(std::shared_ptr<PickupViewController> pickupViewController,
                                         std::shared_ptr<OrdersPoolService> ordersPoolService,
                                         std::shared_ptr<core::StatItemsApplier> statItemsApplier)
    : pickupViewController_(std::move(pickupViewController)),
      ordersPoolService_(std::move(ordersPoolService)),
      statItemsApplier_(std::move(statItemsApplier)) {}

void OrdersPickupService::Initialize() {
    // Load replaces pending_ outright, so it has to come before the subscription; a batch merged
    // earlier would be lost.
    Load();
    if (ordersPoolService_)
        ordersPoolService_->OnOrdersCompletedBatch()
            .Subscribe([this](const std::vector<ActiveOrderData>& batch) { OnBatch(batch); })
            .AddTo(disposables_);
    if (pickupViewController_) {
        pickupViewController_->Initialize();
        // The truck of an earlier visit never came back on screen: it drives again with its crates.
        if (!pending_.rewards.empty()) pickupViewController_->StartDeparture(pending_.crates);
    }
}

// Stays true for an Arrived truck even while a departure trip is in progress; ShouldShowCollectUi
// is the narrower test.
bool OrdersPickupService::IsArriving() const {
    return pickupViewController_ && pickupViewController_->State() == PickupState::Arrived;
}

bool OrdersPickupService::ShouldShowCollectUi() const {
    // IsArriving has already ruled out a null controller when the second half is evaluated.
    return IsArriving() && !pickupViewController_->IsDepartureTripInProgress();
}

platform::Vector3 OrdersPickupService::RewardFlyWorldPosition() const {
    return pickupViewController_ ? pickupViewController_->RewardFlyWorldPosition()
                                 : platform::Vector3{0, 0, 0};
}

void OrdersPickupService::Collect() {
    CollectAt(RewardFlyWorldPosition());
}

// Rewards are added whatever the truck is doing, while the crates are replaced only for an idle
// truck with no departure in progress, so a batch sent mid-trip adds pay but no crates.
void OrdersPickupService::OnBatch(const std::vector<ActiveOrderData>& batch) {
    if (batch.empty()) return;
    for (const ActiveOrderData& order : batch) {
        const OrderData* data = order.OrderData().get();
        if (data && data->RewardData.itemType != core::StatItemType::None)
            AddPending(data->RewardData.itemType, order.ModifiedReward());
    }
    // Read once, before the crates and the start, so both decisions rest on the same state.
    const bool idle = pickupViewController_ && pickupViewController_->State() == PickupState::Idle;
    if (idle && !pickupViewController_->IsDepartureTripInProgress()) {
        pending_.crates.clear();
        for (const ActiveOrderData& order : batch)
            pending_.crates.push_back(OrderPickupVisuals::GetTruckBoxGrowType(order.OrderData().get()));
    }
    // Stored before the truck starts, so a quit during the trip still finds the rewards.
    Save();
    // Away or waiting to be collected: the batch rides with the trip under way.
    if (idle) pickupViewController_->StartDeparture(pending_.crates);
}

// Keeps one entry a kind: 50 and then 30 of the same kind leave a single entry of 80 in its first
// position.
void OrdersPickupService::AddPending(core::StatItemType kind, std::int32_t amount) {
    auto it = std::find_if(pending_.rewards.begin(), pending_.rewards.end(),
                           [kind](const core::StatItemData& entry) { return entry.itemType == kind; });
    if (it == pending_.rewards.end())
        pending_.rewards.push_back({kind, amount});
    else
        it->itemCount += amount;
}

void OrdersPickupService::CollectAt(platform::Vector3 pickupWorldPosition) {
    // Also guarantees the controller that CollectReward is called on below without a check.
    if (!IsArriving()) return;
    // Emptied and saved before the grant, so nothing is paid twice whatever a handler does.
    const std::vector<core::StatItemData> rewards = std::move(pending_.rewards);
    // A moved-from vector has no promised content, so pending_ is reset, crates included; with no
    // rewards left, Save then deletes the key.
    pending_ = {};
    Save();
    if (statItemsApplier_)
        for (const core::StatItemData& entry : rewards)
            if (entry.itemCount > 0)
                statItemsApplier_->ApplyShopItemData(Placement, entry.itemType, entry.itemCount,
                                                     pickupWorldPosition, {}, true);
    // Reached with an empty reward list too, so an Arrived truck is still told it was collected.
    pickupViewController_->CollectReward();
}

// Acts only in the delivery phase, with a real reward kind, nothing pending and an idle truck. The
// first successful call fills pending_.rewards, so a repeat before collection returns early and
// adds no second reward.
void OrdersPickupService::EnsureTutorialPhase3Part2PickupRecovery(
    const ActiveOrderData& tutorialActiveOrder) {
    const OrderData* order = tutorialActiveOrder.OrderData().get();
    if (!order || FarmTutorialPersistence::GetPhase() != FarmTutorialPhase::Phase3Part2DeliveryCollection)
        return;
    if (order->RewardData.itemType == core::StatItemType::None || !pending_.rewards.empty()) return;
    if (!pickupViewController_ || pickupViewController_->State() != PickupState::Idle) return;
    pending_.rewards = {{order->RewardData.itemType, tutorialActiveOrder.ModifiedReward()}};
    pending_.crates = {OrderPickupVisuals::GetTruckBoxGrowType(order)};
    Save();
    pickupViewController_->StartDeparture(pending_.crates);
}

void OrdersPickupService::Load() {
    platform::Preferences& prefs = platform::Preferences::Current();
    pending_ = {};
    if (!prefs.HasKey(kPendingKey)) return;
    // Parsed into a local, so a failed read cannot leave pending_ half filled.
    OrdersPickupPendingSave loaded;
    if (!platform::TryParse(prefs.GetString(kPendingKey), loaded)) {
        platform::Log::Warning(std::string("[OrdersPickupService] ") + kPendingKey +
                               " does not read; nothing is pending");
        return;
    }
    // Drops entries that could pay nothing: of counts 0, -5 and 20 only the 20 stays. If none
    // remain, Initialize starts no trip, even with crates loaded.
    std::erase_if(loaded.rewards, [](const core::StatItemData& entry) {
        return entry.itemType == core::StatItemType::None || entry.itemCount <= 0;
    });
    pending_ = std::move(loaded);
}

// The rewards alone decide whether a record exists; crates without rewards are not stored.
void OrdersPickupService::Save() const {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (pending_.rewards.empty())
        prefs.DeleteKey(kPendingKey);
    else
        prefs.SetString(kPendingKey, platform::Dump(pending_));
}

}  // namespace hw::farm
