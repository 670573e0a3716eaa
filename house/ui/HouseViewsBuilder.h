#pragma once

#include <nlohmann/json_fwd.hpp>

#include "house/buying/BuyAreaPopup.h"

namespace hw::platform {
class GameObject;
}
namespace hw::ui {
class GameScreen;
class PopupManager;
}  // namespace hw::ui

namespace hw::house {

// The upgrade-room popup's template under `root`: Dimmer, Content/Body (RoomName, Progress, Cards, Close,
// Shop).
void BuildUpgradeRoomPopup(platform::GameObject& root, const nlohmann::json* data);

// The HUD's furniture button, bottom left, with its lock and its badge.
void BuildFurnitureButton(ui::GameScreen& screen);

// The furniture popup over the house (taps outside its nodes reach the house and the camera): the room
// and piece buttons, a title with the back button at the top, the close button, and the skin panel below.
void BuildBuyFurniturePopup(ui::PopupManager& manager);

// The purchase bubble of a room stage under the scene-popup canvas:
//
//   BuyAreaPopup      Blocker (a tap outside the bubble closes it),
//                     Content/Body: the bubble over the ground button, its bottom edge a little above the
//                     button (RoomName, Buy with the price, and Shop while the balance is short)
//
// It is not full-screen: the purchase flow itself keeps the money counter and hides the rest of the HUD.
// `links` are what it asks of the game above the house (the shop, the HUD's money blink).
void BuildBuyAreaPopup(ui::PopupManager& manager, BuyAreaPopup::Links links);

}  // namespace hw::house
