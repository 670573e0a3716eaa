/*
 * Hides and restores the views of the game screen on the same object, with a list of view types to
 * keep for the balances that stay. The hiding calls have their counterparts: ShowAfterEvent also
 * gives back the raycasts that HideForEvent took, and ShowAfterFullScreenPopup follows
 * HideForFullScreenPopup. Without a game screen each call does nothing.
 */
#include "hud/HudVisibility.h"

#include <vector>

#include "hud/AdsSkipTicketsView.h"
#include "hud/EnergyView.h"
#include "hud/HardCurrencyView.h"
#include "hud/MoneyView.h"
#include "platform/engine/GameObject.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"

namespace hw::hud {

namespace {

// A popup that exists but is inactive counts as closed, and so does a missing manager or popup.
bool TrophyRoadPopupIsOpen() {
    ui::PopupManager* manager = ui::PopupManager::Instance();
    if (manager == nullptr) return false;
    auto* trophyRoad = manager->GetPopup<progression::TrophyRoadPopup>();
    return trophyRoad != nullptr && trophyRoad->isActiveAndEnabled();
}

}  // namespace

ui::GameScreen* HudVisibility::Screen() {
    return gameObject().GetComponent<ui::GameScreen>();
}

void HudVisibility::HideForEvent() {
    ui::GameScreen* screen = Screen();
    if (screen == nullptr) return;
    std::vector<ui::ViewType> keep = {typeid(MoneyView), typeid(HardCurrencyView)};
    const progression::TrophyRoadController* trophy = progression::TrophyRoadController::Instance();
    // A missing controller counts as locked, and then only the two currencies stay.
    if (trophy && trophy->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::AdsSkipTickets)) {
        keep.push_back(typeid(AdsSkipTicketsView));
        keep.push_back(typeid(EnergyView));
    }
    screen->HideViews(keep, false);
    // The views that stay visible must not take taps during the event either; ShowAfterEvent has
    // to follow to undo this.
    screen->ChangeViewsGraphicsRaycast(false);
}

void HudVisibility::ShowAfterEvent() {
    ui::GameScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->ChangeViewsGraphicsRaycast(true);
    screen->ShowViews(false, true);
}

void HudVisibility::HideAllButMoney() {
    if (ui::GameScreen* screen = Screen()) screen->HideViews({ui::ViewTypeOf<MoneyView>()}, false);
}

void HudVisibility::HideAllButMoneyAndTickets() {
    ui::GameScreen* screen = Screen();
    if (screen == nullptr) return;
    std::vector<ui::ViewType> keep = {ui::ViewTypeOf<MoneyView>()};
    const progression::TrophyRoadController* trophy = progression::TrophyRoadController::Instance();
    if (trophy && trophy->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::AdsSkipTickets))
        keep.push_back(ui::ViewTypeOf<AdsSkipTicketsView>());
    screen->HideViews(keep, false);
}

void HudVisibility::HideMoney(bool immediately) {
    ui::GameScreen* screen = Screen();
    if (MoneyView* money = screen ? screen->GetView<MoneyView>() : nullptr) money->Hide(immediately);
}

void HudVisibility::ShowBalance(Balance balance) {
    ui::GameScreen* screen = Screen();
    if (screen == nullptr) return;
    ui::BaseView* view = nullptr;
    switch (balance) {
        case Balance::Money:
            view = screen->GetView<MoneyView>();
            break;
        case Balance::HardCurrency:
            view = screen->GetView<HardCurrencyView>();
            break;
        case Balance::Tickets:
            view = screen->GetView<AdsSkipTicketsView>();
            break;
    }
    // A balance whose view is not on the screen is skipped.
    if (view) view->Show(false);
}

bool HudVisibility::HideForFullScreenPopup(bool keepBalances) {
    ui::GameScreen* screen = Screen();
    // False tells the caller that this call hid nothing, because the views were already inactive,
    // so it has nothing to bring back.
    if (screen == nullptr || !screen->AreViewsActive()) return false;
    if (keepBalances) {
        screen->HideViews({ui::ViewTypeOf<MoneyView>(), ui::ViewTypeOf<HardCurrencyView>(),
                           ui::ViewTypeOf<AdsSkipTicketsView>()},
                          true);
    } else {
        screen->HideViews({}, true);
    }
    return true;
}

void HudVisibility::ShowAfterFullScreenPopup() {
    ui::GameScreen* screen = Screen();
    // While the trophy road popup is open the views stay hidden. Nothing here tries again later,
    // so once that popup closes another call has to show them.
    if (screen != nullptr && !TrophyRoadPopupIsOpen()) screen->ShowViews(false, false);
}

}  // namespace hw::hud
