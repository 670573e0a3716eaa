/*
 * Runs the standard and the special order pool through cycles of offering, completing and cooling
 * down. A cycle sets a number of picks; Refill spends them one at a time on orders from the
 * selector until the offer is full or nothing can be drawn. CompleteOrders takes delivered orders
 * out, refills, saves and starts the cooldown once a pool is exhausted, and the timer's expiry
 * begins the next cycle. While the tutorial has an order to show, SetupTutorialState replaces this
 * with that single order. Initialize has to run first, since it restores the pools and hooks up
 * the timers.
 */
#include "farm/orders/crops/pool/OrdersPoolService.h"

#include <algorithm>

#include "farm/fields/barn/IInventoryService.h"
#include "farm/orders/crops/pool/OrderMultipliers.h"
#include "farm/orders/crops/pool/OrderSelector.h"
#include "farm/orders/crops/pool/OrdersConfig.h"
#include "farm/orders/crops/pool/OrdersPoolPersistence.h"
#include "farm/orders/crops/pool/OrdersPoolTimers.h"
#include "farm/orders/tutorial/FarmTutorialPersistence.h"
#include "farm/orders/tutorial/FarmTutorialSettings.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::farm {

OrdersPoolService::OrdersPoolService(
    std::shared_ptr<OrdersPoolPersistence> persistence,
    std::shared_ptr<OrdersPoolResetTimer> standardCooldown,
    std::shared_ptr<SpecialOrdersPoolResetTimer> specialCooldown,
    std::shared_ptr<GlobalOrdersResetTimer> globalReset, std::shared_ptr<OrderSelector> selector,
    std::shared_ptr<OrderMultipliersService> multipliers, std::shared_ptr<const OrdersConfig> config,
    std::shared_ptr<const OrdersCatalog> catalog, std::shared_ptr<IInventoryService> inventory,
    std::shared_ptr<FarmTutorialSettings> tutorialSettings, FarmTutorialRunners tutorial,
    std::shared_ptr<services::AnalyticsController> analytics)
    : persistence_(std::move(persistence)),
      standardCooldown_(std::move(standardCooldown)),
      specialCooldown_(std::move(specialCooldown)),
      globalReset_(std::move(globalReset)),
      selector_(std::move(selector)),
      multipliers_(std::move(multipliers)),
      config_(std::move(config)),
      catalog_(std::move(catalog)),
      inventory_(std::move(inventory)),
      tutorialSettings_(std::move(tutorialSettings)),
      tutorial_(std::move(tutorial)),
      analytics_(std::move(analytics)) {}

// The timer handlers capture this object by raw pointer, so they have to be gone before it is.
OrdersPoolService::~OrdersPoolService() {
    Dispose();
}

// A non-null result doubles as the sign that the pools are in tutorial mode; it needs both an
// unfinished tutorial and a configured order.
std::shared_ptr<const OrderData> OrdersPoolService::TutorialOrder() const {
    if (IsTutorialCompleted() || !tutorialSettings_) return nullptr;
    return tutorialSettings_->TutorialOrderData();
}

void OrdersPoolService::Initialize() {
    // Handlers are added once, while the set-up below runs on every call. They come first so that
    // an expiry raised during set-up is heard.
    if (!subscribed_) {
        subscribed_ = true;
        standardExpiredId_ = standardCooldown_->OnTimerExpired().Add([this] { StartNewStandardCycle(); });
        specialExpiredId_ = specialCooldown_->OnTimerExpired().Add([this] { StartNewSpecialCycle(); });
        globalExpiredId_ = globalReset_->OnTimerExpired().Add([this] { OnGlobalReset(); });
    }
    SetupOrders();
    // After the saved pools are back, so an expired reset renews them.
    if (IsTutorialCompleted()) globalReset_->EnsureTimerActive();
}

void OrdersPoolService::SetupOrders() {
    activeOrders_.Clear();
    activeSpecialOrders_.Clear();
    standardPicksRemaining_ = specialPicksRemaining_ = 0;
    OrdersPoolSnapshot snapshot;
    // Loaded even in the tutorial: it also fills the persistence's own state, which every later
    // save writes whole.
    const bool loaded = persistence_->TryLoad(snapshot);
    if (TutorialOrder()) return SetupTutorialState();
    if (!loaded) {
        StartNewStandardCycle();
        StartNewSpecialCycle();
        return;
    }
    isSpecialUnlocked_.SetValue(snapshot.SpecialUnlockedByRv);
    isSpecialCompleted_.SetValue(snapshot.SpecialCompletedThisPool);
    // Set before Restore, which adds to it the picks of orders it takes off.
    standardPicksRemaining_ = snapshot.StandardPicksRemaining;
    Restore(activeOrders_, standardPicksRemaining_, snapshot.StandardVisible,
            config_->MaxAvailableOrdersCount);
    specialPicksRemaining_ = snapshot.SpecialPicksRemaining;
    Restore(activeSpecialOrders_, specialPicksRemaining_, snapshot.SpecialVisible,
            config_->MaxAvailableSpecialOrdersCount);
    ClearDeprioritized();
    const std::size_t standardBefore = activeOrders_.Count();
    RefillStandard();
    if (activeOrders_.Count() != standardBefore) SaveStandard();
    if (IsTutorialCompleted()) {
        const std::size_t specialBefore = activeSpecialOrders_.Count();
        RefillSpecial();
        if (activeSpecialOrders_.Count() != specialBefore) SaveSpecial();
    }
    // A cooldown that ran out while the game was closed is cleared as its cycle starts; left stored it
    // would end the next cooldown the moment it began.
    if (IsStandardExhausted()) {
        if (standardCooldown_->HasActiveTimer()) {
            standardCooldown_->ActivateTimer();
        } else {
            standardCooldown_->CancelTimer();
            StartNewStandardCycle();
        }
    }
    if (IsSpecialExhausted()) {
        if (specialCooldown_->HasActiveTimer()) {
            specialCooldown_->ActivateTimer();
        } else if (IsTutorialCompleted()) {
            specialCooldown_->CancelTimer();
            StartNewSpecialCycle();
        }
    }
}

// Rebuilds the offer from saved guids with their saved multipliers, skipping a guid the catalogue
// does not have. With 3 saved, 2 picks and a maximum of 2, the last order goes and 3 picks remain.
// The floor of 0 on the maximum ends the loop at an empty list.
void OrdersPoolService::Restore(ActiveOrdersCollection& list, std::int32_t& picks,
                                const std::vector<ActiveOrderSaveData>& saved, std::int32_t maxCount) {
    for (const ActiveOrderSaveData& entry : saved)
        if (auto order = catalog_ ? catalog_->Find(entry.guid) : nullptr)
            list.Add(ActiveOrderData(order, entry.requirementMultiplier, entry.profitMultiplier));
    // A lowered maximum gives the last ones back as picks; saved with the next change.
    while (static_cast<std::int32_t>(list.Count()) > std::max(maxCount, 0)) {
        list.RemoveAt(list.Count() - 1);
        ++picks;
    }
}

void OrdersPoolService::SetupTutorialState() {
    // In this phase the tutorial order has already been delivered, so the offer stays empty
    // instead of showing it again.
    if (FarmTutorialPersistence::GetPhase() != FarmTutorialPhase::Phase3Part2DeliveryCollection) {
        if (auto order = TutorialOrder()) {
            activeOrders_.Add(ActiveOrderData(order, 1, 1));
            persistence_->MarkUnseen(order->Guid);
        }
    }
    standardPicksRemaining_ = specialPicksRemaining_ = 0;
    SaveStandard();
    persistence_->SaveSpecial(0, {}, false, false);
}

// Leftover orders and picks are discarded, not carried over. With the defaults of 6 orders per
// cycle and 3 on offer, the refill leaves 3 on offer and 3 picks, provided the selector finds
// enough.
void OrdersPoolService::StartNewStandardCycle() {
    activeOrders_.Clear();
    standardPicksRemaining_ = 0;
    if (TutorialOrder()) return SetupTutorialState();
    standardPicksRemaining_ = std::max(config_->OrdersPoolCount, 0);
    ClearDeprioritized();
    RefillStandard();
    SaveStandard();
}

void OrdersPoolService::StartNewSpecialCycle() {
    if (!IsTutorialCompleted()) return;
    activeSpecialOrders_.Clear();
    specialPicksRemaining_ = 0;
    // Both flags are reset before SaveSpecial, which stores their current values; an unlock does
    // not carry into the next cycle.
    isSpecialCompleted_.SetValue(false);
    isSpecialUnlocked_.SetValue(false);
    specialPicksRemaining_ = std::max(config_->SpecialOrdersPoolCount, 0);
    ClearDeprioritized();
    RefillSpecial();
    SaveSpecial();
}

void OrdersPoolService::RefillStandard() {
    Refill(false);
}

void OrdersPoolService::RefillSpecial() {
    if (IsTutorialCompleted()) Refill(true);
}

void OrdersPoolService::Refill(bool special) {
    ActiveOrdersCollection& list = special ? activeSpecialOrders_ : activeOrders_;
    std::int32_t& picks = special ? specialPicksRemaining_ : standardPicksRemaining_;
    const std::int32_t maxCount =
        special ? config_->MaxAvailableSpecialOrdersCount : config_->MaxAvailableOrdersCount;
    // Read once, so orders added in one refill share the same multipliers.
    const OrderMultiplierLevel level =
        multipliers_ ? multipliers_->GetCurrentLevel() : OrderMultiplierLevel{};
    while (static_cast<std::int32_t>(list.Count()) < maxCount && picks > 0) {
        // Rebuilt on each pass, because the order just added has to count against the next draw.
        // Both pools are passed, since no two orders on offer may share an order or a crop, across
        // pools too.
        selectorActiveBuffer_.clear();
        selectorSpecialBuffer_.clear();
        for (const ActiveOrderData& order : activeOrders_.Items())
            selectorActiveBuffer_.push_back(order.OrderData());
        for (const ActiveOrderData& order : activeSpecialOrders_.Items())
            selectorSpecialBuffer_.push_back(order.OrderData());
        auto order =
            special ? selector_->SelectSpecialOffer(selectorActiveBuffer_, selectorSpecialBuffer_,
                                                    &refillDeprioritizedGuids_, &refillDeprioritizedCrops_)
                    : selector_->SelectOrder(selectorActiveBuffer_, selectorSpecialBuffer_,
                                             &refillDeprioritizedGuids_, &refillDeprioritizedCrops_);
        if (!order) return;  // the picks stay for a later refill
        ActiveOrderData added(order, level.requirementMultiplier, level.profitMultiplier);
        list.Add(added);
        persistence_->MarkUnseen(order->Guid);
        // Spent only on an order that was added: 2 on offer, a maximum of 3 and 4 picks give 3 on
        // offer and 3 picks.
        --picks;
        RecordInteraction("received", special, added, 0);
    }
}

// Readiness is not tested here; IsOrderReady answers that beforehand. The batch is handled whole
// before any refill, so what was just delivered, orders and crops alike, is passed to the selector
// as less preferred.
void OrdersPoolService::CompleteOrders(const Batch& batch) {
    if (batch.empty()) return;
    // A copy: the caller may hand over a pool's own list, which shrinks below.
    const Batch ordersData = batch;
    // Subscribers hear of the batch while the orders are still on offer and the crops still in the
    // inventory.
    onOrdersCompletedBatch_.OnNext(ordersData);
    ClearDeprioritized();
    bool anyStandard = false, anySpecial = false;
    for (const ActiveOrderData& order : ordersData) {
        // Asked before the removal, which would erase the answer; a guid not in the special pool
        // counts as standard.
        const bool special = activeSpecialOrders_.Contains(order.Guid());
        (special ? activeSpecialOrders_ : activeOrders_).Remove(order.Guid());
        (special ? anySpecial : anyStandard) = true;
        refillDeprioritizedGuids_.push_back(order.Guid());
        if (!order.OrderData()) continue;
        for (const GrowObjectOrderData& crop : order.OrderData()->GrowObjectsData) {
            if (std::find(refillDeprioritizedCrops_.begin(), refillDeprioritizedCrops_.end(),
                          crop.growObjectType) == refillDeprioritizedCrops_.end())
                refillDeprioritizedCrops_.push_back(crop.growObjectType);
            // Takes the count scaled by the order's multiplier, the same amount IsOrderReady
            // compares.
            if (inventory_) inventory_->Remove(crop.growObjectType, order.GetModifiedRequirement(crop.count));
        }
        RecordInteraction("sent", special, order, order.ModifiedReward());
    }
    // Only delivering the tutorial order itself moves the phase on, and that phase keeps
    // SetupTutorialState from offering it again.
    if (auto tutorialOrder = TutorialOrder();
        tutorialOrder &&
        FarmTutorialPersistence::GetPhase() == FarmTutorialPhase::Phase3Part1OrderFulfillment &&
        std::any_of(ordersData.begin(), ordersData.end(), [&tutorialOrder](const ActiveOrderData& order) {
            return order.Guid() == tutorialOrder->Guid;
        }))
        FarmTutorialPersistence::SetPhase(FarmTutorialPhase::Phase3Part2DeliveryCollection);
    if (anyStandard) {
        RefillStandard();
        SaveStandard();
        if (IsStandardExhausted() && IsTutorialCompleted()) {
            standardCooldown_->ActivateTimer();
            if (analytics_) analytics_->RecordFarmOrderCapping("capping_regular");
        }
    }
    if (anySpecial) {
        RefillSpecial();
        // An unlock is used up by one batch with a special order. The completed flag follows the
        // refill, and both are set before SaveSpecial writes them.
        isSpecialUnlocked_.SetValue(false);
        isSpecialCompleted_.SetValue(IsSpecialExhausted());
        SaveSpecial();
        if (IsSpecialExhausted() && IsTutorialCompleted()) {
            specialCooldown_->ActivateTimer();
            if (analytics_) analytics_->RecordFarmOrderCapping("capping_extra");
        }
    }
}

// An order without data needs nothing and is ready. Without an inventory the stock counts as 0, so
// a positive requirement is never met.
bool OrdersPoolService::IsOrderReady(const ActiveOrderData& activeOrder) const {
    if (!activeOrder.OrderData()) return true;
    for (const GrowObjectOrderData& crop : activeOrder.OrderData()->GrowObjectsData) {
        const std::int32_t have = inventory_ ? inventory_->GetItemCount(crop.growObjectType) : 0;
        if (have < activeOrder.GetModifiedRequirement(crop.count)) return false;
    }
    return true;
}

bool OrdersPoolService::IsOrderUnseen(const std::string& guid) const {
    return persistence_->IsUnseen(guid);
}

void OrdersPoolService::MarkOrderSeenInPopup(const std::string& guid) {
    persistence_->MarkSeen(guid);
}

void OrdersPoolService::UnlockSpecialByRewardVideo() {
    if (!IsTutorialCompleted()) return;
    persistence_->UnlockSpecialByRewardVideo();
    isSpecialUnlocked_.SetValue(true);
}

void OrdersPoolService::OnGlobalReset() {
    if (!IsTutorialCompleted()) return;
    // Cancelled, or an old cooldown would run out in the middle of the new cycle and restart it.
    standardCooldown_->CancelTimer();
    specialCooldown_->CancelTimer();
    // Both lists are emptied before either cycle starts: the standard refill also looks at the
    // special orders and would otherwise avoid crops of orders about to vanish.
    activeOrders_.Clear();
    activeSpecialOrders_.Clear();
    standardPicksRemaining_ = specialPicksRemaining_ = 0;
    StartNewStandardCycle();
    StartNewSpecialCycle();
}

// Needs the tutorial recorded as completed beforehand: until then StartNewStandardCycle would set
// up the tutorial order, if there is one, and StartNewSpecialCycle does nothing.
void OrdersPoolService::EnsureNormalOrdersAfterTutorial() {
    activeOrders_.Clear();
    activeSpecialOrders_.Clear();
    standardPicksRemaining_ = specialPicksRemaining_ = 0;
    isSpecialUnlocked_.SetValue(false);
    isSpecialCompleted_.SetValue(false);
    StartNewStandardCycle();
    StartNewSpecialCycle();
    globalReset_->EnsureTimerActive();
}

void OrdersPoolService::SaveStandard() {
    persistence_->SaveStandard(standardPicksRemaining_, activeOrders_.Items());
}

void OrdersPoolService::SaveSpecial() {
    persistence_->SaveSpecial(specialPicksRemaining_, activeSpecialOrders_.Items(),
                              isSpecialUnlocked_.Value(), isSpecialCompleted_.Value());
}

void OrdersPoolService::ClearDeprioritized() {
    refillDeprioritizedGuids_.clear();
    refillDeprioritizedCrops_.clear();
}

void OrdersPoolService::RecordInteraction(const char* status, bool special, const ActiveOrderData& order,
                                          std::int32_t paid) const {
    if (analytics_)
        analytics_->RecordFarmOrderInteraction(status, special ? "extra" : "regular", order.Guid(), paid);
}

void OrdersPoolService::Dispose() {
    // A second call, such as the destructor's after an explicit Dispose, does nothing.
    if (!subscribed_) return;
    subscribed_ = false;
    standardCooldown_->OnTimerExpired().Remove(standardExpiredId_);
    specialCooldown_->OnTimerExpired().Remove(specialExpiredId_);
    globalReset_->OnTimerExpired().Remove(globalExpiredId_);
    activeOrders_.Dispose();
    activeSpecialOrders_.Dispose();
    onOrdersCompletedBatch_.OnCompleted();
}

}  // namespace hw::farm
