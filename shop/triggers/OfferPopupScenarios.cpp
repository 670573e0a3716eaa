/*
 * Three scenarios watch game state and publish a PopupRequest on their own requests_ subject when
 * their offer is due; opening the popup happens later, when the queue calls TryExecuteScenario.
 * Initialize sets up the watching and returns without any when a dependency it needs is missing,
 * so the code behind it uses those pointers unchecked. The subscriptions capture this and live in
 * the scenario's disposable members, which Dispose clears. A request published before anyone
 * listens to RequestStream is lost, so the listener has to subscribe before Initialize.
 */
#include "shop/triggers/OfferPopupScenarios.h"

#include "core/house/HouseIndexContainer.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/runtime/Preferences.h"
#include "progression/ShopFeatureUnlocker.h"
#include "progression/TrophyRoadController.h"
#include "services/config/IConfigService.h"
#include "shop/ShopController.h"
#include "shop/StarterPackOfferController.h"
#include "shop/offers/RetroPackController.h"
#include "shop/offers/RetroPackPopup.h"
#include "shop/offers/StarterPackOfferFullPopup.h"
#include "shop/offers/TrophyPremiumAdvertPopup.h"
#include "shop/triggers/TrophyGoalRemoteConfig.h"
#include "ui/popups/PopupManager.h"

namespace hw::shop {

using core::TrophyRoadUnlockFeatureType;

// --- the premium road's advert ------------------------------------------------------------------------

PremiumTrophyAdvertScenario::PremiumTrophyAdvertScenario(
    std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    std::shared_ptr<services::IConfigService> config, std::shared_ptr<ui::PopupManager> popups)
    : trophyRoad_(std::move(trophyRoad)), config_(std::move(config)), popups_(std::move(popups)) {}

// Either sign of ownership is enough. It dereferences trophyRoad_ unchecked, which holds because
// its caller is a subscription made after Initialize has tested the pointer.
bool PremiumTrophyAdvertScenario::IsOwned() const {
    return trophyRoad_->HasPurchasedPremium() || trophyRoad_->IsPurchased().Value();
}

void PremiumTrophyAdvertScenario::Initialize() {
    if (!trophyRoad_) return;
    // Without a config service the scenario still works, waiting for the step set by the member
    // initialisers.
    if (config_)
        config_->GetConfig<TrophyGoalRemoteConfig>(TrophyGoalRemoteApplier::kKey)
            .Subscribe([this](const TrophyGoalRemoteConfig& goal) {
                // The remote record counts from 1 and the trophy road calls here take indexes from
                // 0, so house 1, step 7 becomes 0 and 6.
                targetHouseIndex_ = goal.houseIndex - 1;
                targetTrophyGoalIndex_ = goal.trophyRoadIndex - 1;
                Arm();
            })
            .AddTo(disposables_);
    // Covers the case where no config has arrived yet. If the subscription above has already
    // delivered one, this call simply replaces that wait with an equal one.
    Arm();
}

// Replaces the current wait with one for the present target. It can run many times, once per
// config delivered, and leaves at most one wait active.
void PremiumTrophyAdvertScenario::Arm() {
    if (trophyRoad_->HasPurchasedPremium()) return;
    // The old wait has to go before the early returns below, or a changed target would leave the
    // previous step still able to request the popup.
    stepWait_.Clear();
    // A step of a house the player has left behind counts as reached, whatever the score says yet (the
    // score catches up as a later house loads, and that is no moment the player reached the step).
    if (targetHouseIndex_ < core::HouseIndexContainer::Instance().HouseIndex()) return;
    // A step reached before the wait starts is not news to the player, so nothing is requested for
    // it.
    if (trophyRoad_->IsStepReached(targetHouseIndex_, targetTrophyGoalIndex_)) return;
    trophyRoad_->WaitForStepUnlockObservable(targetHouseIndex_, targetTrophyGoalIndex_)
        .Subscribe([this](platform::Unit) {
            // Ownership is tested again here because the road may have been bought between arming
            // and reaching the step.
            if (!IsOwned()) requests_.OnNext(PopupRequest{this, PopupPriority::Normal});
        })
        .AddTo(stepWait_);
}

bool PremiumTrophyAdvertScenario::TryExecuteScenario() {
    return popups_ && popups_->ShowPopup<TrophyPremiumAdvertPopup>() != nullptr;
}

void PremiumTrophyAdvertScenario::Dispose() {
    stepWait_.Clear();
    disposables_.Clear();
}

// --- the starter pack ---------------------------------------------------------------------------------

StarterPackPopupScenario::StarterPackPopupScenario(
    std::shared_ptr<progression::TrophyRoadController> trophyRoad, std::shared_ptr<ShopController> shop,
    std::shared_ptr<ui::PopupManager> popups)
    : trophyRoad_(std::move(trophyRoad)), shop_(std::move(shop)), popups_(std::move(popups)) {}

// Nothing is watched if the shop is already open or the pack already bought, so the popup is tied
// to the unlock happening during this visit.
void StarterPackPopupScenario::Initialize() {
    if (!trophyRoad_ || !shop_ || !shop_->GetStarterPackOfferController()) return;
    if (trophyRoad_->IsFeatureUnlocked(TrophyRoadUnlockFeatureType::Shop) ||
        shop_->GetStarterPackOfferController()->IsPurchased())
        return;
    // A shop step in a house left behind opens the shop as this house loads and the score catches up:
    // no moment the player reached, so no popup (the HUD button still offers the pack).
    const std::int32_t houseStart =
        trophyRoad_->StepIndexOf(core::HouseIndexContainer::Instance().HouseIndex(), 0);
    // With a house starting at step 30 and the shop at step 12, 12 < 30 and the scenario stays
    // silent. A start of 0 has no earlier house behind it, so the test is skipped.
    if (houseStart > 0 && progression::ShopFeatureUnlocker::TrophyStep() < houseStart) return;
    // The filter drops false values and First ends the subscription after one unlock, so Request
    // runs at most once per Initialize.
    trophyRoad_->WaitFeatureUnlockObservable(TrophyRoadUnlockFeatureType::Shop)
        .Where([](bool unlocked) { return unlocked; })
        .First()
        .Subscribe([this](bool) { Request(); })
        .AddTo(disposables_);
}

// Used both when requesting and when opening, since the pack may be bought or completed while the
// request waits in the queue. A missing shop, pack controller or trophy road gives false.
bool StarterPackPopupScenario::CanBeShown() const {
    StarterPackOfferController* pack = shop_ ? shop_->GetStarterPackOfferController().get() : nullptr;
    // A pack still in its delay is not offered yet, so its popup waits too.
    return pack && pack->IsInitialized() && !pack->IsCompleted() && !pack->IsPurchased() &&
           pack->CanBeShown().Value() && trophyRoad_ &&
           trophyRoad_->IsFeatureUnlocked(TrophyRoadUnlockFeatureType::Shop);
}

void StarterPackPopupScenario::Request() {
    if (!CanBeShown()) return;
    // The controller needs no null test here, as CanBeShown has just found it present.
    const bool ready = shop_->GetStarterPackOfferController()->IsRewardReadyToCollect();
    requests_.OnNext(PopupRequest{this, ready ? PopupPriority::High : PopupPriority::Normal});
}

bool StarterPackPopupScenario::TryExecuteScenario() {
    if (!CanBeShown() || !popups_) return false;
    return popups_->ShowPopup<StarterPackOfferFullPopup>() != nullptr;
}

void StarterPackPopupScenario::Dispose() {
    disposables_.Clear();
}

// --- the retro pack -----------------------------------------------------------------------------------

RetroPackScenario::RetroPackScenario(std::shared_ptr<RetroPackController> retroPack,
                                     std::shared_ptr<ui::PopupManager> popups)
    : retroPack_(std::move(retroPack)), popups_(std::move(popups)) {}

void RetroPackScenario::Initialize() {
    if (!retroPack_) return;
    // Readiness may be true already or come later; the filter and First handle both the same way,
    // and OnInitialized runs once.
    platform::Observable<bool>(retroPack_->IsRetroPackInitialized())
        .Where([](bool ready) { return ready; })
        .First()
        .Subscribe([this](bool) { OnInitialized(); })
        .AddTo(readiness_);
}

void RetroPackScenario::OnInitialized() {
    platform::Preferences& prefs = platform::Preferences::Current();
    // The stored flag outlives the process, so it is tested before the state of the pack.
    if (prefs.GetInt(kShownKey, 0) == 1) return;
    // Returning here leaves the flag unset, so a later visit can still make the request once the
    // pack is available.
    if (retroPack_->IsPurchased().Value() || !retroPack_->IsAvailable().Value()) return;
    prefs.SetInt(kShownKey, 1);
    requests_.OnNext(PopupRequest{this, PopupPriority::Normal});
}

bool RetroPackScenario::TryExecuteScenario() {
    return popups_ && popups_->ShowPopup<RetroPackPopup>() != nullptr;
}

// Also called by the destructor, so it has to tolerate a second run; clearing an empty set does
// nothing.
void RetroPackScenario::Dispose() {
    readiness_.Clear();
}

}  // namespace hw::shop
