#pragma once

namespace hw::platform {
class RectTransform;
}
namespace hw::ui {
class GameScreen;
class PopupManager;
}  // namespace hw::ui

namespace hw::shop {

// The popups of the single offers, built hidden under the popup canvas: the job center, double rent,
// no-ads, the hot offer and the retro furniture pack.
void BuildJobPremiumPopup(ui::PopupManager& manager);
void BuildDoubleRentPopup(ui::PopupManager& manager);
void BuildAdBlockPopup(ui::PopupManager& manager);
void BuildHotOfferPopup(ui::PopupManager& manager);
void BuildRetroPackPopup(ui::PopupManager& manager);

// The button that opens the double-rent popup, filling `slot`; it shows nothing once double rent is owned.
void AddDoubleRentButton(platform::RectTransform& slot);

}  // namespace hw::shop
