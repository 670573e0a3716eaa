/*
 * Supplies the money side of the shared CurrencyViewController: which button opens the shop, where
 * the balance and its changes come from, and how a change is shown. The static methods only unpack
 * a view or an event, while the others read the injected controllers. Animate plays the effect
 * first and hands the view its new balance from the effect's callback.
 */
#include "hud/MoneyViewController.h"

#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "hud/MoneyView.h"

namespace hw::hud {

// The one instantiation of the base for money; the header's extern declaration relies on it at
// link time.
template class CurrencyViewController<MoneyViewController, core::MoneyController, MoneyView,
                                      core::MoneyChangedEvent>;

MoneyViewController::MoneyViewController(
    std::shared_ptr<ui::ScreenManager> screenManager, std::shared_ptr<core::MoneyController> moneyController,
    std::shared_ptr<progression::TrophyRoadController> trophyRoadController,
    std::shared_ptr<core::IFarmTutorialHudCurrencyShopGate> shopGate,
    std::shared_ptr<ui::PopupManager> popupManager, std::shared_ptr<core::HapticManager> hapticManager)
    : MoneyViewControllerBase(std::move(screenManager), std::move(moneyController),
                              {std::move(trophyRoadController), std::move(shopGate), std::move(popupManager)},
                              std::move(hapticManager)) {}

MoneyViewController::~MoneyViewController() = default;

platform::Button* MoneyViewController::ShopButton(MoneyView& view) {
    return view.goToShopSectionButton;
}

void MoneyViewController::SetBalance(MoneyView& view, std::int32_t money, bool immediately) {
    view.SetMoney(money, immediately);
}

std::int32_t MoneyViewController::Current(const core::MoneyChangedEvent& event) {
    return event.CurrentMoney;
}

std::int32_t MoneyViewController::Delta(const core::MoneyChangedEvent& event) {
    return event.DeltaMoney;
}

std::int32_t MoneyViewController::Balance() const {
    return controller_->Money().Value();
}

platform::Observable<core::MoneyChangedEvent> MoneyViewController::Changes() const {
    return controller_->OnMoneyChanged();
}

void MoneyViewController::Animate(MoneyView& view, const core::MoneyChangedEvent& event) {
    const std::int32_t current = event.CurrentMoney;
    // The effect may outlast the view, so the callbacks hold it weakly and skip the balance once
    // it is gone.
    platform::WeakRef<MoneyView> ref(&view);
    if (event.DeltaMoney > 0) {
        // A shared copy keeps the haptics alive for the callback without capturing this
        // controller.
        std::shared_ptr<core::HapticManager> haptics = hapticManager_;
        view.DoFlyMoney(
            event.ClaimPosition, event.DeltaMoney, event.IsScenePos,
            [ref, haptics, current] {
                if (haptics) haptics->PlayHaptic(core::HapticTypes::HeavyImpact);
                // For a gain of 50 that makes 300, the counter starts towards 300 here, not at
                // take-off; false makes it count rather than jump.
                if (MoneyView* v = ref.Get()) v->SetMoney(current, false);
            },
            event.Target.Get());
        return;
    }
    // A delta of zero comes this way too, since only positive ones fly coins.
    view.DoChangeMoney(event.DeltaMoney, [ref, current] {
        if (MoneyView* v = ref.Get()) v->SetMoney(current, false);
    });
}

}  // namespace hw::hud
