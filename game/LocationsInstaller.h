#pragma once

namespace hw::platform {
class ContainerBuilder;
class RectTransform;
class TemplateRegistry;
}  // namespace hw::platform
namespace hw::ui {
class GameScreen;
}
namespace hw::work {
class LocationsPopup;
}

namespace hw::game {

// The rent of the left houses in a house scene: their timers, the locations popup and its HUD button.
void InstallLocationsSceneServices(platform::ContainerBuilder& builder);

// The HUD's locations button, on the game screen's left edge under the work button.
void BuildLocationsButton(ui::GameScreen& gameScreen);

// The rent visit's HUD over the bottom of the game screen, hidden until a visit shows it.
void BuildRentHouseView(ui::GameScreen& gameScreen);

// The locations popup's body: the looks' backdrop and the map with the empty track, which the popup's
// controller fills from the templates below.
void BuildLocationsMap(work::LocationsPopup& popup, platform::RectTransform& body);

// The templates of the locations track: a point, a house card and the card of the end point.
void RegisterLocationsTemplates(platform::TemplateRegistry& templates);

}  // namespace hw::game
