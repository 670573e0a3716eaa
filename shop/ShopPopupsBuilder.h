#pragma once

namespace hw::ui {
class PopupManager;
}

namespace hw::shop {

// The shop's scene popups, built hidden under the popup canvas and added to the manager's popups.

// The energy popup of a short energy balance: its message and the way to the shop.
void BuildEnergyPopup(ui::PopupManager& manager);

// The shop; the player keeps seeing the balance while shopping.
void BuildShopPopup(ui::PopupManager& manager);

// The video refill of a short hard-currency balance.
void BuildNotEnoughHardCurrencyPopup(ui::PopupManager& manager);

}  // namespace hw::shop
