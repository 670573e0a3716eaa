#pragma once

namespace hw::platform {
class RectTransform;
}
namespace hw::ui {
class GameScreen;
class PopupManager;
}  // namespace hw::ui

namespace hw::shop {

class BuyHouseButtonView;
class StarterPackButtonView;
class TrophyRoadPremiumHudButtonView;

// The starter pack's popup, its three days side by side.
void BuildStarterPackOfferPopup(ui::PopupManager& manager);
// The premium trophy road's advert.
void BuildTrophyPremiumAdvertPopup(ui::PopupManager& manager);
void BuildTrophyPremiumPopup(ui::PopupManager& manager);
// The popup of a house's unlock offer.
void BuildLocationPackPopup(ui::PopupManager& manager);
// The HUD buttons of the starter pack, the premium road and the house offer, each on its node of the HUD's
// offer column (a square), listed among the game screen's views.
StarterPackButtonView& BuildStarterPackButton(ui::GameScreen& gameScreen, platform::RectTransform& node);
TrophyRoadPremiumHudButtonView& BuildTrophyRoadPremiumButton(ui::GameScreen& gameScreen,
                                                             platform::RectTransform& node);
BuyHouseButtonView& BuildBuyHouseButton(ui::GameScreen& gameScreen, platform::RectTransform& node);

}  // namespace hw::shop
