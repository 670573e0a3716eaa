#pragma once

namespace hw::platform {
class ContainerBuilder;
class RectTransform;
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

// The cards of the locations popup's body: one per house, from the first at the bottom up.
void BuildLocationsCards(work::LocationsPopup& popup, platform::RectTransform& body);

}  // namespace hw::game
