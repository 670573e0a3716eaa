#pragma once

namespace hw::ui {
class GameScreen;
class PopupManager;
}  // namespace hw::ui

namespace hw::shop {

// The starter pack's popup, its three days side by side.
void BuildStarterPackOfferPopup(ui::PopupManager& manager);
// The premium trophy road's advert.
void BuildTrophyPremiumAdvertPopup(ui::PopupManager& manager);
// The HUD buttons of the starter pack and of the premium road, on the HUD's right edge.
void BuildStarterPackButton(ui::GameScreen& gameScreen);
void BuildTrophyRoadPremiumButton(ui::GameScreen& gameScreen);
// The unlock offer's HUD button (its controller places it on the HUD).
void BuildBuyHouseButton(ui::GameScreen& gameScreen);

}  // namespace hw::shop
