/*
 * Gives the shared currency controller its hard-currency parts: the shop button, the balance, how
 * a change event is read and how it is shown. A spend sends the event's balance to the view at
 * once, while a grant flies gems first and sets the balance from their arrival callback.
 */
#include "hud/HardCurrencyViewController.h"

#include "core/economy/HardCurrencyController.h"
#include "core/economy/HardCurrencySettings.h"
#include "core/feedback/HapticManager.h"
#include "hud/HardCurrencyView.h"

namespace hw::hud {

// The header declares this instantiation extern, so files that include it rely on the one made
// here when linking.
template class CurrencyViewController<HardCurrencyViewController, core::HardCurrencyController,
                                      HardCurrencyView, core::HardCurrencyChangedEvent>;

HardCurrencyViewController::HardCurrencyViewController(
    std::shared_ptr<ui::ScreenManager> screenManager,
    std::shared_ptr<core::HardCurrencyController> hardCurrencyController,
    std::shared_ptr<progression::TrophyRoadController> trophyRoadController,
    std::shared_ptr<core::IFarmTutorialHudCurrencyShopGate> shopGate,
    std::shared_ptr<ui::PopupManager> popupManager, std::shared_ptr<core::HapticManager> hapticManager)
    : HardCurrencyViewControllerBase(
          std::move(screenManager), std::move(hardCurrencyController),
          {std::move(trophyRoadController), std::move(shopGate), std::move(popupManager)},
          std::move(hapticManager)) {}

HardCurrencyViewController::~HardCurrencyViewController() = default;

platform::Button* HardCurrencyViewController::ShopButton(HardCurrencyView& view) {
    return view.goToShopButton;
}

void HardCurrencyViewController::SetBalance(HardCurrencyView& view, std::int32_t amount, bool immediately) {
    view.SetAmount(amount, immediately);
}

std::int32_t HardCurrencyViewController::Current(const core::HardCurrencyChangedEvent& event) {
    return event.CurrentAmount;
}

std::int32_t HardCurrencyViewController::Delta(const core::HardCurrencyChangedEvent& event) {
    return event.DeltaAmount;
}

bool HardCurrencyViewController::ShowView(HardCurrencyView& view) {
    if (core::HardCurrencySettings::Instance().IsFeatureEnabled) return true;
    // The hide skips the animation, and the view type is put on the ignore list only if the game
    // screen can be found.
    view.Hide(true);
    if (ui::GameScreen* gameScreen = screenManager_->GetScreen<ui::GameScreen>())
        gameScreen->AddIgnoreView<HardCurrencyView>();
    return false;
}

std::int32_t HardCurrencyViewController::Balance() const {
    return controller_->Amount().Value();
}

platform::Observable<core::HardCurrencyChangedEvent> HardCurrencyViewController::Changes() const {
    return controller_->OnHardCurrencyChanged();
}

void HardCurrencyViewController::Animate(HardCurrencyView& view,
                                         const core::HardCurrencyChangedEvent& event) {
    // Only a negative delta is a spend; zero takes the flight below. Spending 20 out of 50 brings
    // a delta of -20 and an amount of 30, and the label counts to 30.
    if (event.DeltaAmount < 0) {
        if (hapticManager_) hapticManager_->PlayHaptic(core::HapticTypes::HeavyImpact);
        view.SetAmount(event.CurrentAmount, false);
        return;
    }
    // The view may be gone before the gems land, so the callback holds it weakly. The haptics and
    // the controller are shared copies that live as long as the callback, which therefore needs no
    // this.
    platform::WeakRef<HardCurrencyView> ref(&view);
    std::shared_ptr<core::HapticManager> haptics = hapticManager_;
    std::shared_ptr<core::HardCurrencyController> controller = controller_;
    // The balance at arrival, which later changes may have moved on.
    view.DoFlyCurrency(
        event.ClaimPosition, event.DeltaAmount, event.IsScenePos,
        [ref, haptics, controller] {
            if (haptics) haptics->PlayHaptic(core::HapticTypes::HeavyImpact);
            // If a grant of 10 lifts 40 to 50 and 5 are spent in mid-flight, the gems land on 45
            // and not on the event's 50.
            if (HardCurrencyView* v = ref.Get()) v->SetAmount(controller->Amount().Value(), false);
        },
        event.Target.Get());
}

}  // namespace hw::hud
