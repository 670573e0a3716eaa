/*
 * Decides whether the HUD may open the shop, once as a value and once as a stream, and opens the
 * popup at a section. Both answers treat a missing trophy road as locked and a missing gate as not
 * blocking, so they must change together.
 */
#include "shop/ShopOpening.h"

#include "core/hud/IFarmTutorialHudCurrencyShopGate.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Observables.h"
#include "progression/TrophyRoadController.h"
#include "shop/popup/ShopPopup.h"
#include "ui/popups/PopupManager.h"

namespace hw::shop {

using core::TrophyRoadUnlockFeatureType;

bool CanOpenShopFromHud(const progression::TrophyRoadController* trophyRoad,
                        const core::IFarmTutorialHudCurrencyShopGate* shopGate) {
    const bool unlocked = trophyRoad && trophyRoad->IsFeatureUnlocked(TrophyRoadUnlockFeatureType::Shop);
    const bool blocked = shopGate && shopGate->IsShopOpeningBlocked();
    return unlocked && !blocked;
}

platform::Observable<bool> ShopAvailableFromHud(const progression::TrophyRoadController* trophyRoad,
                                                const core::IFarmTutorialHudCurrencyShopGate* shopGate) {
    // Combining waits until both sources have given a value, so a constant false stands in for a
    // missing one; without it the stream would stay silent.
    platform::Observable<bool> unlocked =
        trophyRoad ? trophyRoad->WaitFeatureUnlockObservable(TrophyRoadUnlockFeatureType::Shop)
                   : platform::Observables::Return(false);
    platform::Observable<bool> blocked =
        shopGate ? shopGate->ShopBlockedObservable() : platform::Observables::Return(false);
    return platform::Observables::CombineLatest(
        unlocked, blocked, [](bool isUnlocked, bool isBlocked) { return isUnlocked && !isBlocked; });
}

void OpenShopAtSection(ui::PopupManager* popupManager, core::ShopSectionType section) {
    if (popupManager == nullptr) return;
    shop::ShopPopup* shopPopup = popupManager->GetPopup<shop::ShopPopup>();
    if (shopPopup == nullptr) return;
    // A popup that is already open is not shown again, just refreshed and scrolled.
    if (!shopPopup->gameObject().activeInHierarchy()) {
        popupManager->ShowPopup(shopPopup);
        if (!shopPopup->IsInitialized()) shopPopup->Initialize();
    }
    // Refreshing first lets the scroll act on the current sections.
    shopPopup->RefreshPopup();
    shopPopup->ScrollTo(section);
}

}  // namespace hw::shop
