#pragma once

#include <memory>
#include <vector>

namespace hw::platform {
class AssetService;
class Transform;
}  // namespace hw::platform

namespace hw::ui {
class GameScreen;
class PopupManager;
struct PopupConfig;
}  // namespace hw::ui

namespace hw::game {

// The features' views of the persistent tree and the templates of the numbered popups. Each feature
// builds its own views in its own folder; FeatureViews.cpp only lists the builders, one row each, in the
// order the views are made.

// The features' buttons and panels on the game screen, after the HUD's own widgets.
void BuildFeatureViews(ui::GameScreen& gameScreen);

// The scene popups that the HUD and the features open by class, under their own root canvas above the
// game screen:
//
//   Popups                  root canvas (sorting order 10) with the PopupManager
//     EnergyPopup           each popup as its feature builds it, hidden; a later one lies over an
//     ShopPopup             earlier one
//     ...
//
// The global container registers the PopupManager as a scene component (its Construct takes the popup
// service and publishes Instance) and uses the manager's object as the root of the numbered popups.
// `parent` must not be on a canvas, so that the popups' paths start at "Popups".
ui::PopupManager& BuildScenePopups(platform::Transform& parent);

// The numbered popups, opened by id through the popup service and made from their templates each time:
// the templates as assets, and their configs for the popup registry.
void RegisterPopupTemplates(platform::AssetService& assets);
std::vector<std::shared_ptr<const ui::PopupConfig>> PopupConfigs();

}  // namespace hw::game
