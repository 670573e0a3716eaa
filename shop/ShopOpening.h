#pragma once

#include "core/model/ShopSectionType.h"
#include "platform/runtime/Observable.h"

namespace hw::core {
class IFarmTutorialHudCurrencyShopGate;
}  // namespace hw::core
namespace hw::progression {
class TrophyRoadController;
}

namespace hw::ui {
class PopupManager;
}  // namespace hw::ui

namespace hw::shop {

// The HUD currency buttons open the shop only once the trophy road has unlocked it and while the farm
// tutorial does not block it.
bool CanOpenShopFromHud(const progression::TrophyRoadController* trophyRoad,
                        const core::IFarmTutorialHudCurrencyShopGate* shopGate);
// The same condition as a stream, for the buttons' plus signs.
platform::Observable<bool> ShopAvailableFromHud(const progression::TrophyRoadController* trophyRoad,
                                                const core::IFarmTutorialHudCurrencyShopGate* shopGate);

// Opens the scene's shop popup (initialized on its first opening) at a section.
void OpenShopAtSection(ui::PopupManager* popupManager, core::ShopSectionType section);

}  // namespace hw::shop
