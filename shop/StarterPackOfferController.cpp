/*
 * Runs the starter-pack offer as a chain of timed phases: delay, purchase window, then the wait
 * for each day's collection. StarterPackLogic holds the saved state and the instants, while this
 * class polls them once a second, moves to the next phase and pushes the result to the popup, the
 * reactive flags and the subjects. Setup starts the chain once the shop feature is unlocked; a
 * purchase leaves the window phases and enters the collection phase through SetPurchased. Each
 * phase keeps its subscription in its own disposable, so one can be stopped without touching the
 * others.
 */
#include "shop/StarterPackOfferController.h"

#include <algorithm>

#include "core/economy/StatItemsApplier.h"
#include "core/feedback/UIButtonManager.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "core/time/TimeProviderRegistry.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "progression/TrophyRoadController.h"
#include "shop/grants/OfferPurchase.h"
#include "shop/grants/ScreenCentre.h"
#include "shop/grants/StarterPackPurchaseStrategy.h"
#include "shop/offers/StarterPackOfferFullPopup.h"
#include "shop/offers/StarterPackPurchaseData.h"
#include "ui/popups/PopupManager.h"

namespace hw::shop {

namespace {

constexpr const char* kPlacement = "starter_pack";
// Valid days are 0 to 2; a dayIndex of 3 means that all have been collected.
constexpr std::int32_t kDays = 3;

// A listener on a button for as long as the disposable lives (and the button does).
std::shared_ptr<platform::IDisposable> Listen(platform::Button* button, std::function<void()> listener) {
    // A missing button gets a disposable that does nothing, so callers need no check of their own.
    if (button == nullptr) return platform::Disposable::Create([] {});
    const auto id = button->onClick().AddListener(std::move(listener));
    // The button may be destroyed before the disposable, so it is held weakly and looked up again
    // on removal.
    platform::WeakRef<platform::Button> ref(button);
    return platform::Disposable::Create([ref, id] {
        if (platform::Button* live = ref.Get()) live->onClick().RemoveListener(id);
    });
}

}  // namespace

StarterPackOfferController::StarterPackOfferController(
    std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    std::shared_ptr<OfferPurchase> offerPurchase,
    std::shared_ptr<StarterPackPurchaseStrategy> purchaseStrategy,
    std::shared_ptr<core::StatItemsApplier> statItemsApplier, std::shared_ptr<ui::PopupManager> popupManager,
    std::shared_ptr<core::UIButtonManager> buttons)
    : trophyRoad_(std::move(trophyRoad)),
      offerPurchase_(std::move(offerPurchase)),
      purchaseStrategy_(std::move(purchaseStrategy)),
      statItemsApplier_(std::move(statItemsApplier)),
      popupManager_(std::move(popupManager)),
      buttons_(std::move(buttons)),
      delayTimer_(core::TimeProviderRegistry::Provider()),
      purchaseTimer_(core::TimeProviderRegistry::Provider()),
      collectTimer_(core::TimeProviderRegistry::Provider()) {}

StarterPackOfferController::~StarterPackOfferController() {
    Dispose();
}

void StarterPackOfferController::SetPopup(IStarterPackOfferPopup* popup) {
    // The old popup's listeners go before the pointer changes. The popup is not owned here.
    // Passing null also clears popupGiven_, so the next Setup searches the popup manager again.
    DetachPopup();
    popup_ = popup;
    popupGiven_ = popup != nullptr;
    if (isInitialized_ || logic_) AttachPopup();
}

void StarterPackOfferController::Setup() {
    // Subscriptions made by an earlier Setup refer to the old logic_ and must end before it is
    // replaced.
    Dispose();
    logic_ = std::make_unique<StarterPackLogic>();
    isTimerAvailable_ = false;
    if (!popupGiven_ && popupManager_) popup_ = popupManager_->GetPopup<StarterPackOfferFullPopup>();
    AttachPopup();
    logic_->IsPurchased().Subscribe([this](bool) { RecalculateCanBeShown(); }).AddTo(lifetimeDisposables_);
    if (trophyRoad_) {
        // First lets a single unlocked value through, so the view is started at most once per
        // Setup.
        trophyRoad_->WaitFeatureUnlockObservable(core::TrophyRoadUnlockFeatureType::Shop)
            .Where([](bool unlocked) { return unlocked; })
            .First()
            .Subscribe([this](bool) { UpdateStarterPackView(); })
            .AddTo(lifetimeDisposables_);
    }
    isInitialized_ = true;
}

void StarterPackOfferController::Dispose() {
    // Ends listeners and timers but keeps logic_, so the getters still answer from the last state.
    DetachPopup();
    lifetimeDisposables_.Clear();
    delayDisposable_.Clear();
    purchaseTimerDisposable_.Clear();
    collectRemainTimerDisposable_.Clear();
    isInitialized_ = false;
}

void StarterPackOfferController::AttachPopup() {
    DetachPopup();
    if (popup_ == nullptr) return;
    popupHandlers_.Add(Listen(popup_->CollectButton(), [this] { CollectButton_OnClick(); }));
    popupHandlers_.Add(Listen(popup_->CloseButton(), [this] { CloseButton_OnClick(); }));
    // Kept apart from the other two handlers so that SetPurchased can drop the take button alone,
    // while collecting and closing go on working.
    takeHandler_.Add(Listen(popup_->PurchaseButton(), [this] { PurchaseButton_OnClick(); }));
}

void StarterPackOfferController::DetachPopup() {
    popupHandlers_.Clear();
    takeHandler_.Clear();
}

bool StarterPackOfferController::IsPurchased() const {
    return logic_ && logic_->IsPurchased().Value();
}

bool StarterPackOfferController::IsCompleted() const {
    return logic_ && logic_->CollectData.dayIndex >= kDays;
}

std::int32_t StarterPackOfferController::CollectDayIndex() const {
    // A negative stored index counts as day 0, so callers can use the result as a day number once
    // they have checked it against kDays.
    return logic_ ? std::max(logic_->CollectData.dayIndex, 0) : 0;
}

bool StarterPackOfferController::IsRewardReadyToCollect() const {
    return logic_ && logic_->GetCollectRemainTime() <= 0;
}

bool StarterPackOfferController::TryGetCollectTime(float& seconds) const {
    seconds = logic_ ? static_cast<float>(logic_->GetCollectRemainTime()) : 0;
    return seconds >= 0;
}

const StarterPackPurchaseData* StarterPackOfferController::GetCurrentOffer() const {
    return logic_ ? logic_->CurrentPack : nullptr;
}

std::int32_t StarterPackOfferController::GetCurrentOfferIndex() const {
    return logic_ ? logic_->PurchaseData.starterPackIndex : 0;
}

const StarterPackPurchaseData* StarterPackOfferController::GetOfferData(std::int32_t index) {
    return StarterPackLogic::GetPack(index);
}

// Built from the pack itself, so the card lists the contents before the pack is taken too.
std::vector<core::StatItemData> StarterPackOfferController::GetFullOfferItems() const {
    std::vector<core::StatItemData> merged;
    const StarterPackPurchaseData* pack = GetCurrentOffer();
    if (pack == nullptr) return merged;
    for (std::int32_t day = 0; day < kDays; ++day) {
        for (const core::StatItemData& item : pack->ItemsForDay(day)) {
            auto same = std::find_if(merged.begin(), merged.end(), [&](const core::StatItemData& known) {
                return known.itemType == item.itemType;
            });
            if (same == merged.end()) {
                merged.push_back(item);
            } else {
                // Adds to the merged copy and leaves the pack as it is. Day lists of 100 coins,
                // then 50 coins and 5 tickets, give 150 coins and 5 tickets.
                same->itemCount += item.itemCount;
            }
        }
    }
    return merged;
}

void StarterPackOfferController::RecalculateCanBeShown() {
    if (!logic_) return;
    const bool shopUnlocked =
        !trophyRoad_ || trophyRoad_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Shop);
    // The order of the cases matters. An end state hides everything; a taken pack stays visible
    // without its window, because its days are still to be collected; only an untaken pack depends
    // on isTimerAvailable_.
    if (IsCompleted() || !shopUnlocked || logic_->CurrentPack == nullptr) {
        canBeShown_.SetValue(false);
        canBePurchased_.SetValue(false);
    } else if (IsPurchased()) {
        canBeShown_.SetValue(true);
        canBePurchased_.SetValue(false);
    } else {
        canBeShown_.SetValue(isTimerAvailable_);
        canBePurchased_.SetValue(isTimerAvailable_);
    }
}

void StarterPackOfferController::SetTimerAvailable(bool available) {
    if (isTimerAvailable_ == available) return;
    isTimerAvailable_ = available;
    RecalculateCanBeShown();
}

void StarterPackOfferController::UpdateStarterPackView() {
    // Read before EnsureUnlocked, so that the mark of a new offer is set only when the saved data
    // was not yet unlocked. The next opening of the popup takes the mark away.
    if (!logic_->PurchaseData.isUnlocked) {
        isNewOffer_.SetValue(true);
        RefreshNotification();
        if (popup_)
            popup_->OnNextOpen([this] {
                isNewOffer_.SetValue(false);
                RefreshNotification();
            });
    }
    logic_->EnsureUnlocked();
    onPackDataChanged_.OnNext(logic_->CurrentPack);
    if (IsPurchased()) {
        // A pack taken in an earlier session goes straight back to the collection phase, with no
        // delay or window timer.
        SetPurchased(logic_->OpenedPack);
    } else {
        SetupDelayToShowTimer();
    }
    RecalculateCanBeShown();
}

void StarterPackOfferController::RefreshNotification() {
    // The mark shows for a new offer or a day whose wait is over, and never after the third day.
    hasNotification_.SetValue(!IsCompleted() && (logic_->GetCollectRemainTime() <= 0 || isNewOffer_.Value()));
}

void StarterPackOfferController::SetupDelayToShowTimer() {
    delayDisposable_.Clear();
    // The expiry is an instant, not a count of ticks, so a late or missed tick cannot lengthen the
    // wait.
    delayTimer_.SetExpiryUtc(logic_->GetDelayExpiry());
    if (delayTimer_.IsExpired()) {
        OpenWindow();
        return;
    }
    platform::Observables::Interval(1.0, true)
        .Subscribe([this](std::int64_t) {
            if (!delayTimer_.IsExpired()) return;
            // Cleared before OpenWindow, which may find the window over and start the next pack's
            // delay in this same disposable. Clearing afterwards would stop that new wait.
            delayDisposable_.Clear();
            OpenWindow();
        })
        .AddTo(delayDisposable_);
}

void StarterPackOfferController::OpenWindow() {
    if (IsPurchased() || logic_->CurrentPack == nullptr) return;
    // A window that is over already (the game was closed through it) is not opened for a moment first.
    purchaseTimer_.SetExpiryUtc(logic_->GetPurchaseExpiry());
    if (purchaseTimer_.IsExpired()) {
        HandlePurchaseTimerExpiry();
        return;
    }
    // Must come before SetupPurchaseTimer: its first refresh stops the countdown when canBeShown_
    // is still false.
    SetTimerAvailable(true);
    if (popup_) popup_->SetViewState(PopupViewState::Purchase);
    SetupPurchaseTimer();
}

void StarterPackOfferController::SetupPurchaseTimer() {
    purchaseTimerDisposable_.Clear();
    purchaseTimer_.SetExpiryUtc(logic_->GetPurchaseExpiry());
    if (purchaseTimer_.IsExpired()) {
        HandlePurchaseTimerExpiry();
        return;
    }
    platform::Observables::Interval(1.0, true)
        .Subscribe([this](std::int64_t) { RefreshPurchaseTimer(); })
        .AddTo(purchaseTimerDisposable_);
    // Reports at once, so listeners do not wait a second for the first value.
    RefreshPurchaseTimer();
}

void StarterPackOfferController::RefreshPurchaseTimer() {
    // With nothing on show there is no countdown to report, so the polling ends itself.
    if (!IsPurchased() && !canBeShown_.Value()) {
        purchaseTimerDisposable_.Clear();
        return;
    }
    if (!purchaseTimer_.IsExpired()) {
        onTimerUpdate_.OnNext(&purchaseTimer_);
        return;
    }
    // Cleared first because handling the expiry can open the next pack's window, which puts its
    // own countdown in this disposable.
    purchaseTimerDisposable_.Clear();
    HandlePurchaseTimerExpiry();
}

void StarterPackOfferController::HandlePurchaseTimerExpiry() {
    // Purchasing is closed before the popup hides and the pack changes, so a take in between is
    // refused.
    SetTimerAvailable(false);
    if (popup_ && popup_->IsOpen()) popup_->HidePopup();
    // The next pack goes through its own delay and window check. If its window is over too,
    // OpenWindow comes back here, so several missed packs are passed in one call until one is
    // waiting or open, or none is left.
    if (logic_->TryAdvancePack()) {
        // PurchaseStarterPack takes OpenedPack, so it has to follow the current pack.
        logic_->SetOpenedToCurrent();
        onPackDataChanged_.OnNext(logic_->CurrentPack);
        SetupDelayToShowTimer();
        return;
    }
    // After the last pack, listeners get the expired timer once more, so they can show the end.
    onTimerUpdate_.OnNext(&purchaseTimer_);
}

void StarterPackOfferController::SetupOpenedStarterPack() {
    if (logic_) logic_->SetOpenedToCurrent();
}

void StarterPackOfferController::PurchaseStarterPack(std::function<void(bool)> callback) {
    const StarterPackPurchaseData* pack = logic_ ? logic_->OpenedPack : nullptr;
    // Only a pack on offer now: a window that ran out, or a pack taken already, grants nothing.
    if (pack == nullptr || !canBePurchased_.Value() || !offerPurchase_) {
        platform::Log::Warning(
            "[StarterPackOfferController] no starter pack can be taken now; nothing is granted");
        if (callback) callback(false);
        return;
    }
    // Only starts the take. The pack becomes taken when SetPurchased is called.
    offerPurchase_->Take(purchaseStrategy_, pack->PurchaseKey, std::move(callback));
}

void StarterPackOfferController::RefreshData(const CollectData& collect, const PurchaseData& purchase) {
    if (!logic_) return;
    logic_->RefreshData(collect, purchase);
    RecalculateCanBeShown();
}

void StarterPackOfferController::SetPurchased(const StarterPackPurchaseData* pack) {
    if (!logic_) return;
    takeHandler_.Clear();
    logic_->SetPurchased(pack);
    logic_->SetOpenedToCurrent();
    RecalculateCanBeShown();
    // Both window phases end here. A purchase countdown left running would reach
    // HandlePurchaseTimerExpiry, which hides the popup and tries to move on to another pack.
    delayDisposable_.Clear();
    purchaseTimerDisposable_.Clear();
    SetupRemainTime();
    onPurchase_.OnNext();
}

void StarterPackOfferController::SetupRemainTime() {
    collectRemainTimerDisposable_.Clear();
    // Nothing is awaited after the third day.
    if (IsCompleted()) return;
    const double remain = logic_->GetCollectRemainTime();
    hasNotification_.SetValue(remain <= 0);
    // A day that is ready needs no timer, so the popup goes to collecting and the method returns
    // without a subscription.
    if (remain <= 0) {
        if (popup_) {
            popup_->SetViewState(PopupViewState::Collect);
            popup_->SetDayPackActive(CollectDayIndex());
        }
        return;
    }
    if (popup_) popup_->SetViewState(PopupViewState::Timer);
    // Turns the seconds left into an instant: with 90 left, the timer expires 90 seconds from now.
    // It serves the listeners of onTimerUpdate_, while the popup gets the plain seconds.
    collectTimer_.SetExpiryUtc(core::TimeProviderRegistry::Provider()->UtcNow().AddSeconds(remain));
    platform::Observables::Interval(1.0, true)
        .Subscribe([this](std::int64_t) { RefreshRemainTime(); })
        .AddTo(collectRemainTimerDisposable_);
    RefreshRemainTime();
}

void StarterPackOfferController::RefreshRemainTime() {
    const double remain = logic_->GetCollectRemainTime();
    // A tick can come after the wait has ended; the popup then gets 0 rather than a negative time.
    if (popup_) popup_->UpdateTimer(std::max(remain, 0.0));
    // The HUD button counts down to the next day while one is awaited.
    onTimerUpdate_.OnNext(&collectTimer_);
    if (remain > 0) return;
    collectRemainTimerDisposable_.Clear();
    // Runs the choice of state again. With the wait over, it now shows the day as ready and sets
    // the notification.
    SetupRemainTime();
}

void StarterPackOfferController::Feedback(platform::Button* button) {
    if (buttons_ && button) buttons_->OnClick(*button);
}

void StarterPackOfferController::PurchaseButton_OnClick() {
    if (popup_) Feedback(popup_->PurchaseButton());
    PurchaseStarterPack([this](bool success) {
        // A refused or failed take brings the purchase view back. Success needs nothing here,
        // since SetPurchased sets the view.
        if (!success && popup_) popup_->SetViewState(PopupViewState::Purchase);
    });
}

// A day pays every item of its list, from the pack's data: where the popup has no view for an item the
// coins fly from the middle of the screen.
void StarterPackOfferController::CollectButton_OnClick() {
    if (!logic_) return;
    if (popup_) Feedback(popup_->CollectButton());
    // Kept in a local because CollectDay moves the saved progress on, while the payment and the
    // popup below still need the day being collected.
    const std::int32_t day = CollectDayIndex();
    const StarterPackPurchaseData* pack = logic_->CurrentPack;
    // Covers a click that arrives after the third day or before any pack is taken.
    if (day >= kDays || pack == nullptr || !IsPurchased()) return;
    if (logic_->GetCollectRemainTime() > 0) {
        platform::Log::Warning("[StarterPackOfferController] day " + std::to_string(day + 1) +
                               " is not ready yet; nothing is collected");
        return;
    }
    const std::vector<platform::Vector3> positions =
        popup_ ? popup_->GetViewPositionsForDay(day) : std::vector<platform::Vector3>{};
    const std::vector<core::StatItemData>& items = pack->ItemsForDay(day);
    // Saved before paying: a restart in between can lose a flight, never pay a day twice.
    logic_->CollectDay();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (statItemsApplier_)
            statItemsApplier_->ApplyShopItemData(kPlacement, items[i],
                                                 i < positions.size() ? positions[i] : ScreenCentre());
    if (popup_) popup_->SetDayPackCollected(day);
    onCollected_.OnNext();
    RecalculateCanBeShown();
    if (IsCompleted()) {
        hasNotification_.SetValue(false);
        if (popup_) popup_->SetViewState(PopupViewState::Complete);
    } else {
        // Starts the wait for the next day, or shows that day as ready if no time is left.
        SetupRemainTime();
    }
}

void StarterPackOfferController::CloseButton_OnClick() {
    if (popup_ == nullptr) return;
    Feedback(popup_->CloseButton());
    popup_->HidePopup();
}

}  // namespace hw::shop
