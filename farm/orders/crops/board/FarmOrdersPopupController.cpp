/*
 * Drives the orders board: it mirrors the pool's active orders into a fixed set of slot views,
 * switches between the order list and the cooldown, and sends the ready orders off. OnOpened
 * subscribes to the pool, the inventory and the tutorial gate, then fills the slots from the
 * current contents; OnClosed undoes this. Standard slots follow single adds and removes by order
 * Guid, while special slots are rebuilt as a whole. Most changes end in UpdateBoardState, which
 * shares ReadyBatch with Send, so the button's look and the orders sent come from the same test.
 */
#include "farm/orders/crops/board/FarmOrdersPopupController.h"

#include <algorithm>

#include "core/feedback/UIButtonManager.h"
#include "core/time/TimerFormatter.h"
#include "farm/fields/GrowObjectConfigsRegistry.h"
#include "farm/fields/barn/IInventoryService.h"
#include "farm/orders/crops/board/FarmOrderQuickPlantHintService.h"
#include "farm/orders/crops/pickup/OrdersPickupService.h"
#include "farm/orders/crops/pool/OrdersPoolService.h"
#include "farm/orders/crops/pool/OrdersPoolTimers.h"
#include "farm/orders/tutorial/FarmTutorialOrdersUiGate.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::farm {

namespace {

const char* RewardIcon(core::StatItemType kind) {
    switch (kind) {
        case core::StatItemType::TrophyScore:
            return "farm/reward_trophy";
        case core::StatItemType::HardCurrency:
            return "hud/hard_currency_icon";
        default:
            return "hud/money_icon";
    }
}

// Gives a slot back to its pool. Dropping the listeners matters because the tap handler holds a
// copy of the old order, which must not fire for the next one shown in this slot.
void Release(OrderSlotView& slot) {
    if (slot.Button) slot.Button->onClick().RemoveAllListeners();
    slot.gameObject().SetActive(false);
}

}  // namespace

FarmOrdersPopupController::FarmOrdersPopupController(
    std::shared_ptr<IInventoryService> inventory, std::shared_ptr<OrdersPickupService> pickup,
    std::shared_ptr<OrdersPoolService> pool, std::shared_ptr<OrdersPoolResetTimer> standardCooldown,
    std::shared_ptr<SpecialOrdersPoolResetTimer> specialCooldown,
    std::shared_ptr<core::UIButtonManager> buttons, std::shared_ptr<services::RewardVideoController> videos,
    std::shared_ptr<FarmTutorialOrdersUiGate> gate, std::shared_ptr<services::AnalyticsController> analytics,
    std::shared_ptr<FarmOrderQuickPlantHintService> quickPlantHint)
    : inventory_(std::move(inventory)),
      pickup_(std::move(pickup)),
      pool_(std::move(pool)),
      standardCooldown_(std::move(standardCooldown)),
      specialCooldown_(std::move(specialCooldown)),
      buttons_(std::move(buttons)),
      videos_(std::move(videos)),
      gate_(std::move(gate)),
      analytics_(std::move(analytics)),
      quickPlantHint_(std::move(quickPlantHint)) {}

FarmOrdersPopupController::~FarmOrdersPopupController() {
    disposables_.Dispose();
    timerDisposable_.Dispose();
}

void FarmOrdersPopupController::OnOpened() {
    if (!View || !pool_) return;
    if (View->CloseButton)
        View->CloseButton->onClick().AddListener([this] {
            if (buttons_) buttons_->OnClick();
            Close();
        });
    if (View->SendButton) View->SendButton->onClick().AddListener([this] { Send(); });
    // Starts from empty slots and no subscriptions, so the fill at the end of this method cannot
    // double what an earlier opening left.
    ClearAllSlots();
    disposables_.Clear();
    pool_->ActiveOrders()
        .ObserveAdd()
        .Subscribe([this](const ActiveOrderData& order) { AddStandardSlot(order); })
        .AddTo(disposables_);
    pool_->ActiveOrders()
        .ObserveRemove()
        .Subscribe([this](const ActiveOrderData& order) { RemoveStandardSlot(order); })
        .AddTo(disposables_);
    pool_->ActiveOrders()
        .ObserveReset()
        .Subscribe([this](platform::Unit) { ClearAllSlots(); })
        .AddTo(disposables_);
    // A change to the special orders or to their unlock flag rebuilds all special slots, so the
    // handler ignores which order or value it was given.
    auto syncSpecial = [this](const auto&) { SyncSpecialSlots(); };
    pool_->ActiveSpecialOrders().ObserveAdd().Subscribe(syncSpecial).AddTo(disposables_);
    pool_->ActiveSpecialOrders().ObserveRemove().Subscribe(syncSpecial).AddTo(disposables_);
    pool_->ActiveSpecialOrders().ObserveReset().Subscribe(syncSpecial).AddTo(disposables_);
    // Changes only: the flags' current values are read below.
    pool_->IsSpecialUnlocked().Skip(1).Subscribe(syncSpecial).AddTo(disposables_);
    auto update = [this](const auto&) { UpdateBoardState(); };
    pool_->IsSpecialCompleted().Skip(1).Subscribe(update).AddTo(disposables_);
    if (inventory_) inventory_->OnInventoryChanged().Subscribe(update).AddTo(disposables_);
    if (gate_) {
        // Read before subscribing, so that a first callback repeating the current value is
        // filtered out below and does not refresh a board whose slots are not filled yet.
        sendAllowed_ = gate_->FarmOrdersSendAllowed().Value();
        gate_->FarmOrdersSendAllowed()
            .Subscribe([this](bool allowed) {
                if (allowed == sendAllowed_) return;
                sendAllowed_ = allowed;
                UpdateBoardState();
            })
            .AddTo(disposables_);
    }
    // The add events cover later orders; those already in the pool are added by hand here.
    for (const ActiveOrderData& order : pool_->ActiveOrders().Items()) AddStandardSlot(order);
    SyncSpecialSlots();
    UpdateBoardState();
}

void FarmOrdersPopupController::OnClosed() {
    if (View && View->CloseButton) View->CloseButton->onClick().RemoveAllListeners();
    if (View && View->SendButton) View->SendButton->onClick().RemoveAllListeners();
    // The cooldown interval is held apart from disposables_, since it is replaced while the board
    // is open, so it has to be stopped separately.
    timerDisposable_.Dispose();
    ClearAllSlots();
    // Clear rather than Dispose, because OnOpened fills the same container again.
    disposables_.Clear();
}

void FarmOrdersPopupController::ClearAllSlots() {
    // Entrances are stopped before their slots are released, so no scheduled step is left to move
    // a slot that has gone back to the pool.
    spawnAnimationSequence_.Stop();
    for (SpecialOrderSlotView* slot : specialOrderSlots_) {
        if (slot->UnlockButton) slot->UnlockButton->onClick().RemoveAllListeners();
        Release(*slot);
    }
    for (OrderSlotView* slot : orderSlots_) Release(*slot);
    specialOrderSlots_.clear();
    orderSlots_.clear();
    // The map points at the same views as orderSlots_, so the two are emptied together.
    orderSlotsByGuid_.clear();
}

// Returns the first unused slot in container order, or null when all are taken. With slots A, B
// and C, of which A and C are in use, a new order gets B and so fills the gap on the board.
// Requires View.
OrderSlotView* FarmOrdersPopupController::TakeStandardSlot() {
    for (OrderSlotView* slot : View->standardSlots)
        if (std::find(orderSlots_.begin(), orderSlots_.end(), slot) == orderSlots_.end()) return slot;
    return nullptr;
}

void FarmOrdersPopupController::AddStandardSlot(const ActiveOrderData& order) {
    OrderSlotView* slot = TakeStandardSlot();
    // An order beyond the number of slots gets no card, but it still counts in ReadyBatch, which
    // reads the pool and not the slots.
    if (!slot) return;
    slot->gameObject().SetActive(true);
    SetupSlot(*slot, order, pool_->IsOrderReady(order));
    // Has to follow SetupSlot, whose ResetPosition would put the panel back at rest and undo the
    // start position set for the entrance.
    EnterIfUnseen(*slot, order);
    if (slot->Button) {
        slot->Button->onClick().RemoveAllListeners();
        // The order is captured by value, so the handler does not depend on the pool's collection,
        // which can change while the card is up.
        slot->Button->onClick().AddListener([this, order] { OnSlotTapped(order); });
    }
    orderSlots_.push_back(slot);
    orderSlotsByGuid_[order.Guid()] = slot;
    UpdateBoardState();
}

void FarmOrdersPopupController::RemoveStandardSlot(const ActiveOrderData& order) {
    // An order that never got a slot is not in the map; the board state is still refreshed for it.
    if (auto it = orderSlotsByGuid_.find(order.Guid()); it != orderSlotsByGuid_.end()) {
        OrderSlotView* slot = it->second;
        orderSlotsByGuid_.erase(it);
        std::erase(orderSlots_, slot);
        Release(*slot);
    }
    UpdateBoardState();
}

// Releases the special slots in use and refills them from the pool, in the pool's order, up to the
// number of slot views. Once the specials are completed none are shown.
void FarmOrdersPopupController::SyncSpecialSlots() {
    for (SpecialOrderSlotView* slot : specialOrderSlots_) {
        if (slot->UnlockButton) slot->UnlockButton->onClick().RemoveAllListeners();
        Release(*slot);
    }
    specialOrderSlots_.clear();
    const bool unlocked = pool_->IsSpecialUnlocked().Value();
    if (!pool_->IsSpecialCompleted().Value()) {
        std::size_t next = 0;
        for (const ActiveOrderData& order : pool_->ActiveSpecialOrders().Items()) {
            if (next >= View->specialSlots.size()) break;
            SpecialOrderSlotView* slot = View->specialSlots[next++];
            slot->gameObject().SetActive(true);
            slot->SetUnlocked(unlocked);
            // A locked order is never drawn as ready, even when the barn holds enough for it.
            SetupSlot(*slot, order, unlocked && pool_->IsOrderReady(order));
            // The unlock listener exists just while the specials are locked; the release loop
            // above removes it before the slot is used again.
            if (!unlocked && slot->UnlockButton)
                slot->UnlockButton->onClick().AddListener([this] { UnlockSpecial(); });
            EnterIfUnseen(*slot, order);
            if (slot->Button) {
                slot->Button->onClick().RemoveAllListeners();
                slot->Button->onClick().AddListener([this, order] { OnSlotTapped(order); });
            }
            // Each slot in turn goes to the end of its parent, so the specials come after the
            // standard cards and keep their own order: first S1 is last, then S2 goes behind it.
            slot->transform().SetAsLastSibling();
            specialOrderSlots_.push_back(slot);
        }
    }
    UpdateBoardState();
}

// Fills a card from an order. Only the first crop is displayed, while isReady is decided by the
// caller. An order without data or crops gets its reward amount and ready look, and the method
// stops there.
void FarmOrdersPopupController::SetupSlot(OrderSlotView& slot, const ActiveOrderData& order, bool isReady) {
    // Slots are reused, so one may still be partway through the entrance of its previous order.
    slot.ResetPosition();
    const OrderData* data = order.OrderData().get();
    slot.SetRewardAmount(order.ModifiedReward());
    if (slot.rewardIcon && data) slot.rewardIcon->SetSprite(RewardIcon(data->RewardData.itemType));
    slot.SetCompleted(isReady);
    slot.UpdateVisuals(isReady);
    if (!data || data->GrowObjectsData.empty()) return;
    const GrowObjectOrderData& crop = data->GrowObjectsData.front();
    const std::int32_t required = order.GetModifiedRequirement(crop.count);
    const std::int32_t have = inventory_ ? inventory_->GetItemCount(crop.growObjectType) : 0;
    if (slot.ProgressText)
        slot.ProgressText->SetText(platform::Format("{0}/{1}", std::min(have, required), required));
    // The stock is capped at the need: 14 in the barn against 10 required reads "10/10", and 3
    // reads "3/10".
    if (const GrowObjectConfig* config = GrowObjectConfigsRegistry::Instance().Get(crop.growObjectType)) {
        slot.SetIcon(config->IconSprite);
        slot.SetTitle(config->GrowObjectLocalizedName.GetLocalizedString());
    }
}

void FarmOrdersPopupController::EnterIfUnseen(OrderSlotView& slot, const ActiveOrderData& order) {
    if (!pool_->IsOrderUnseen(order.Guid())) return;
    slot.PrepareToSpawn();
    spawnAnimationSequence_.Schedule(slot);
    // Marked as soon as the entrance is scheduled, so a rebuild of the special slots or a reopened
    // board does not queue it again.
    pool_->MarkOrderSeenInPopup(order.Guid());
}


// Collects copies of the orders that can go now, standard ones first. Special orders join once
// they are unlocked and as long as they are not completed.
std::vector<ActiveOrderData> FarmOrdersPopupController::ReadyBatch() const {
    std::vector<ActiveOrderData> batch;
    if (!pool_) return batch;
    for (const ActiveOrderData& order : pool_->ActiveOrders().Items())
        if (pool_->IsOrderReady(order)) batch.push_back(order);
    if (!pool_->IsSpecialCompleted().Value() && pool_->IsSpecialUnlocked().Value())
        for (const ActiveOrderData& order : pool_->ActiveSpecialOrders().Items())
            if (pool_->IsOrderReady(order)) batch.push_back(order);
    return batch;
}

void FarmOrdersPopupController::UpdateBoardState() {
    if (!View || !pool_) return;
    // Completed specials do not keep the list up: with no standard orders and two completed
    // specials still in the collection, the board shows the cooldown.
    const bool list = !pool_->ActiveOrders().Empty() ||
                      (!pool_->ActiveSpecialOrders().Empty() && !pool_->IsSpecialCompleted().Value());
    if (View->OrdersListState) View->OrdersListState->SetActive(list);
    if (View->CooldownState) View->CooldownState->SetActive(!list);
    if (View->SendButton) View->SendButton->gameObject().SetActive(list);
    if (list) {
        // The countdown belongs to the cooldown state, so it stops as soon as there are orders to
        // list.
        timerDisposable_.Dispose();
        const bool any = !ReadyBatch().empty();
        if (View->ActiveSendButtonVisual) View->ActiveSendButtonVisual->SetActive(any);
        if (View->InactiveSendButtonVisual) View->InactiveSendButtonVisual->SetActive(!any);
        return;
    }
    // This method runs on many events; dropping the old interval first keeps a single one running.
    timerDisposable_.Dispose();
    // The interval's first tick comes a second later, so the text is written once at once.
    RefreshCooldownText();
    timerDisposable_ =
        platform::Observables::Interval(1).Subscribe([this](std::int64_t) { RefreshCooldownText(); });
}

void FarmOrdersPopupController::RefreshCooldownText() {
    if (!View || !View->CooldownText) return;
    std::optional<platform::TimeSpan> left;
    // Shows the nearer of the two cooldowns: 12 minutes for the standard pool and 5 for the
    // special one gives 5. A missing or inactive timer yields no value and is passed over.
    for (auto remaining : {standardCooldown_ ? standardCooldown_->GetRemainingTimeIfActive() : std::nullopt,
                           specialCooldown_ ? specialCooldown_->GetRemainingTimeIfActive() : std::nullopt})
        if (remaining && (!left || *remaining < *left)) left = remaining;
    const core::TimerFormatter* formatter = View->TimerFormatter;
    if (left) {
        View->CooldownText->SetText(formatter ? formatter->Format(*left) : "00:00:00");
        return;
    }
    View->CooldownText->SetText(formatter ? formatter->GetExpiredText() : "Done");
    // Nothing is left to count, so the interval ends here. The list comes back through the pool's
    // add events, which call UpdateBoardState.
    timerDisposable_.Dispose();
}

void FarmOrdersPopupController::Send() {
    // A snapshot by value: the analytics loop below still reads these orders after CompleteOrders
    // has worked on the pool.
    const std::vector<ActiveOrderData> batch = ReadyBatch();
    platform::Button* send = View ? View->SendButton : nullptr;
    // An empty batch and a closed tutorial gate get the same refusal, and the board stays open.
    if (batch.empty() || !sendAllowed_) {
        if (buttons_ && send) buttons_->OnInvalidClick(*send);
        return;
    }
    if (buttons_ && send) buttons_->OnClick(*send);
    // The truck waiting with a delivery pays it out before the new batch starts a trip.
    if (pickup_ && pickup_->IsArriving()) pickup_->Collect();
    pool_->CompleteOrders(batch);
    if (analytics_)
        for (const ActiveOrderData& order : batch)
            if (order.OrderData() && !order.OrderData()->GrowObjectsData.empty()) {
                const core::GrowObjectType crop = order.OrderData()->GrowObjectsData.front().growObjectType;
                analytics_->RecordFarmCropInteraction("load", core::GetGrowObjectGroupString(crop),
                                                      core::EnumName(crop), order.ModifiedReward());
            }
    Close();
}

// A tap acts on an order that is not ready yet; a ready one waits for the Send button.
void FarmOrdersPopupController::OnSlotTapped(const ActiveOrderData& order) {
    if (!pool_ || pool_->IsOrderReady(order) || !order.OrderData() ||
        order.OrderData()->GrowObjectsData.empty())
        return;
    // Off to an empty plot for the first crop; without one the board stays open.
    const core::GrowObjectType crop = order.OrderData()->GrowObjectsData.front().growObjectType;
    if (quickPlantHint_ && quickPlantHint_->TryStartHintFlow(crop)) Close();
}

// Offers one video for all the specials, whichever card was tapped; the first slot's button stands
// in for the click feedback.
void FarmOrdersPopupController::UnlockSpecial() {
    SpecialOrderSlotView* first = specialOrderSlots_.empty() ? nullptr : specialOrderSlots_.front();
    platform::LocalizedString unavailable;
    if (!videos_ || !videos_->TryGetRewardedVideoAvailability(unavailable)) {
        if (buttons_ && first && first->UnlockButton) buttons_->OnInvalidClick(*first->UnlockButton);
        return;
    }
    // The board may have gone by the time the video ends; the unlock stands all the same.
    std::weak_ptr<int> alive = alive_;
    // Held weakly so that a pending video does not keep the pool alive; if the pool is gone there
    // is nothing to unlock.
    std::weak_ptr<OrdersPoolService> pool = pool_;
    videos_->TryShowRewardVideo(SpecialUnlockPlacement, [this, alive, pool](bool rewarded) {
        auto live = pool.lock();
        if (!rewarded || !live) return;
        live->UnlockSpecialByRewardVideo();
        // Members may be touched only past this check. The unlock above goes through the locked
        // pool pointer and needs no controller.
        if (alive.expired()) return;
        // Read afresh instead of reusing the slot found before the video, since the unlock or
        // other changes may have rebuilt or emptied the list.
        SpecialOrderSlotView* slot = specialOrderSlots_.empty() ? nullptr : specialOrderSlots_.front();
        if (buttons_ && slot && slot->UnlockButton) buttons_->OnClick(*slot->UnlockButton);
        UpdateBoardState();
    });
}

}  // namespace hw::farm
