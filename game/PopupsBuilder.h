#pragma once

namespace hw::platform {
class Transform;
}

namespace hw::ui {
class PopupManager;
}  // namespace hw::ui

namespace hw::game {

// The scene popups that the HUD opens, under their own root canvas above the game screen:
//
//   Popups                  root canvas (sorting order 10) with the PopupManager
//     EnergyPopup           Blocker (full-screen image), Body (Title, Message, Shop button), Close
//     ShopPopup             Blocker, Body (Title), Close
//
// Each popup starts inactive and is animated by its PopupShowable; a FullScreenPopupBehavior hides the
// HUD while it is open (the shop keeps the money counter), and its Blocker covers the whole screen, so no
// tap reaches the HUD or the world under an open popup. The popups use the canvas's hit testing (they
// have no raycaster of their own, so hiding one never switches off taps for another still open).
//
// The global container registers the PopupManager as a scene component (its Construct takes the popup
// service and publishes Instance) and uses the manager's object as the root of the numbered popups.
// `parent` must not be on a canvas, so that the popups' paths start at "Popups".
ui::PopupManager& BuildScenePopups(platform::Transform& parent);

}  // namespace hw::game
