#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

namespace hw::core {
class ICurrencySetupInPopup;
}
namespace hw::platform {
class GameObject;
class RectTransform;
}  // namespace hw::platform
namespace hw::ui {
class GameScreen;
class PopupManager;
}  // namespace hw::ui

namespace hw::shop {

// The shop's scene popups, built hidden under the popup canvas and added to the manager's popups.

// The energy popup of a short energy balance: a video or a ticket for one event's energy, the shop.
void BuildEnergyPopup(ui::PopupManager& manager);

// The shop; `addCurrencyBar` makes the holder that brings the HUD's currency bar into it while it is open.
void BuildShopPopup(
    ui::PopupManager& manager,
    const std::function<core::ICurrencySetupInPopup&(platform::RectTransform&)>& addCurrencyBar);

// The video refill of a short hard-currency balance.
void BuildNotEnoughHardCurrencyPopup(ui::PopupManager& manager);

// The greeting of a player back after days away, with the rewards of the absence.
void BuildWelcomeBackPopup(ui::PopupManager& manager);

// The template of the low-cash offer (numbered popup 601).
void BuildLowCashOfferPopup(platform::GameObject& root, const nlohmann::json* data);

// The shop's buttons on the HUD: the shop itself, and the ad offer.
void BuildShopButton(ui::GameScreen& gameScreen);
void BuildAdOfferButton(ui::GameScreen& gameScreen);

}  // namespace hw::shop
