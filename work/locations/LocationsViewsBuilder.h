#pragma once

#include <functional>

namespace hw::platform {
class RectTransform;
class TemplateRegistry;
}  // namespace hw::platform
namespace hw::ui {
class GameScreen;
class PopupManager;
}  // namespace hw::ui

namespace hw::work {

// The map of the houses, with the rent of the left ones, hidden under the popup canvas among the
// manager's popups: the looks' backdrop and the map with the empty track, which the popup's controller
// fills from the templates below. `addDoubleRentButton` puts the double-rent offer's button on the place the
// header keeps for it.
void BuildLocationsPopup(ui::PopupManager& manager,
                         const std::function<void(platform::RectTransform&)>& addDoubleRentButton = nullptr);

// The HUD's locations button, on the game screen's left edge under the work button.
void BuildLocationsButton(ui::GameScreen& gameScreen);

// The templates of the locations track: a point ("LocationsPointView"), a house card
// ("LocationsPointInfoView") and the card of the end point ("LocationsFinishPointInfoView").
void RegisterLocationsTemplates(platform::TemplateRegistry& templates);

}  // namespace hw::work
