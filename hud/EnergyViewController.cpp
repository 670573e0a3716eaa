/*
 * Carries energy changes from the energy service to the HUD view and shop clicks from the view to
 * the shop. The constructor finds the view, Initialize draws the first state and subscribes, and
 * Dispose undoes the subscriptions. OnEnergyChanged picks the animation by the sign of the change
 * and starts the count either at once or after the particles land. The view is held weakly
 * throughout, so callbacks that come after its destruction do nothing.
 */
#include "hud/EnergyViewController.h"

#include "core/feedback/HapticManager.h"
#include "core/hud/IFarmTutorialHudCurrencyShopGate.h"
#include "core/time/ITimer.h"
#include "hud/EnergyView.h"
#include "platform/ui/Button.h"
#include "progression/EnergyController.h"
#include "shop/ShopOpening.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::hud {

EnergyViewController::EnergyViewController(
    std::shared_ptr<ui::ScreenManager> screenManager,
    std::shared_ptr<progression::EnergyController> energyController,
    std::shared_ptr<ui::PopupManager> popupManager, std::shared_ptr<core::HapticManager> hapticManager,
    std::shared_ptr<progression::TrophyRoadController> trophyRoadController,
    std::shared_ptr<core::IFarmTutorialHudCurrencyShopGate> shopGate)
    : screenManager_(std::move(screenManager)),
      energyController_(std::move(energyController)),
      popupManager_(std::move(popupManager)),
      hapticManager_(std::move(hapticManager)),
      trophyRoadController_(std::move(trophyRoadController)),
      shopGate_(std::move(shopGate)) {
    // The view is looked up only here. Without a screen manager or a game screen the reference
    // stays empty, and Initialize then returns without subscribing.
    ui::GameScreen* gameScreen = screenManager_ ? screenManager_->GetScreen<ui::GameScreen>() : nullptr;
    view_ = gameScreen ? gameScreen->GetView<EnergyView>() : nullptr;
}

EnergyViewController::~EnergyViewController() {
    Dispose();
}

// Call it once before each Dispose: another call would add a second set of subscriptions and
// overwrite the stored listener id.
void EnergyViewController::Initialize() {
    EnergyView* view = view_.Get();
    if (view == nullptr || !energyController_) return;
    // With the feature off the widget is hidden and put on the screen's ignore list, and the early
    // return leaves no subscription behind.
    if (!energyController_->IsFeatureEnabled()) {
        view->Hide(true);
        ui::GameScreen* gameScreen = screenManager_ ? screenManager_->GetScreen<ui::GameScreen>() : nullptr;
        if (gameScreen) gameScreen->AddIgnoreView<EnergyView>();
        return;
    }

    // Immediate, so the widget opens on the real value instead of counting up from zero.
    view->SetEnergy(energyController_->Energy().Value(), energyController_->MaxEnergy(), true);
    if (const core::ITimer* timer = energyController_->RechargeTimer())
        view->UpdateTimer(timer->RemainingTime(), timer->IsExpired(), false);

    platform::WeakRef<EnergyView> ref = view_;
    energyController_->OnMaxEnergyUpdated()
        .Subscribe([ref, this](std::int32_t maxEnergy) {
            // A new maximum is drawn at once with the current energy read afresh. Using this here
            // relies on Dispose clearing the subscription before the controller goes.
            if (EnergyView* v = ref.Get()) v->SetEnergy(energyController_->Energy().Value(), maxEnergy, true);
        })
        .AddTo(disposables_);
    energyController_->OnTimerUpdate()
        .Subscribe([ref](const progression::EnergyController::TimerUpdate& update) {
            // The pair holds the remaining time first and the expired flag second.
            if (EnergyView* v = ref.Get()) v->UpdateTimer(update.first, update.second, false);
        })
        .AddTo(disposables_);
    energyController_->OnEnergyChanged()
        .Subscribe([this](const progression::EnergyChangedEvent& event) { OnEnergyChanged(event); })
        .AddTo(disposables_);

    if (view->goToShopSectionButton) {
        // The callback holds a plain this pointer, so the id is kept for Dispose to remove it.
        shopListener_ = view->goToShopSectionButton->onClick().AddListener([this] { OnShopClicked(); });
        listening_ = true;
    }
    shop::ShopAvailableFromHud(trophyRoadController_.get(), shopGate_.get())
        .Subscribe([ref](bool active) {
            EnergyView* v = ref.Get();
            if (!v) return;
            v->ChangeOpenShopActivity(active);
        })
        .AddTo(disposables_);
}

// The listener is removed only if one was added and the view and button still exist. Clearing the
// flag makes a repeated call, such as the destructor's after an explicit one, skip the removal.
void EnergyViewController::Dispose() {
    EnergyView* view = view_.Get();
    if (listening_ && view && view->goToShopSectionButton)
        view->goToShopSectionButton->onClick().RemoveListener(shopListener_);
    listening_ = false;
    disposables_.Clear();
}

// Every event ends in a counted change; a gain flies first and a loss evaporates first, unless the event
// is immediate (a payment for an event, a refill step), which only counts.
void EnergyViewController::OnEnergyChanged(const progression::EnergyChangedEvent& event) {
    EnergyView* view = view_.Get();
    if (view == nullptr) return;
    // Copied out of the event, because the count may run long after this call has returned.
    const std::int32_t current = event.CurrentEnergy;
    const std::int32_t maxEnergy = energyController_->MaxEnergy();
    platform::WeakRef<EnergyView> ref = view_;
    auto count = [ref, current, maxEnergy] {
        if (EnergyView* v = ref.Get()) v->SetEnergy(current, maxEnergy, false);
    };
    std::shared_ptr<core::HapticManager> haptics = hapticManager_;
    // A gain of 5 that brings the energy to 25 sends the particles first; the haptic and the count
    // to 25 follow when the last one arrives.
    if (!event.Immediate && event.DeltaEnergy > 0) {
        view->DoFlyEnergy(
            event.ClaimPosition, event.DeltaEnergy, event.IsScenePos,
            [haptics, count] {
                if (haptics) haptics->PlayHaptic(core::HapticTypes::HeavyImpact);
                count();
            },
            event.Target.Get());
        // The flight's callback now owns the count. Going on would start it before the particles
        // land.
        return;
    }
    // A loss has nothing to wait for: it evaporates, plays its haptic and goes on to the count
    // below.
    if (!event.Immediate && event.DeltaEnergy < 0) {
        view->DoEvaporateEnergy(event.ClaimPosition, event.IsScenePos);
        if (haptics) haptics->PlayHaptic(core::HapticTypes::HeavyImpact);
    }
    // Reached by losses, immediate events and a change of zero.
    count();
}

// The energy widget opens the shop whether or not the trophy road has shown it yet (as the energy popup's
// shop button does); only the farm tutorial, which leads the player elsewhere, holds it closed.
void EnergyViewController::OnShopClicked() {
    // Without a gate nothing blocks the shop.
    if (shopGate_ && shopGate_->IsShopOpeningBlocked()) return;
    shop::OpenShopAtSection(popupManager_.get(), core::ShopSectionType::Energy);
}

}  // namespace hw::hud
