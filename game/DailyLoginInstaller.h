#pragma once

namespace hw::platform {
class ContainerBuilder;
}
namespace hw::ui {
class GameScreen;
class PopupManager;
}  // namespace hw::ui

namespace hw::game {

// The login calendar: its HUD button, its popup and, in a house scene, its controller.
namespace DailyLoginInstaller {

// The HUD's calendar button on the game screen's right edge.
void BuildButton(ui::GameScreen& gameScreen);
// The calendar popup among the scene popups.
void BuildPopup(ui::PopupManager& manager);
// A house scene: the controller with the calendar and the house's people and pets, started once the
// scene is built.
void InstallScene(platform::ContainerBuilder& builder);

}  // namespace DailyLoginInstaller

}  // namespace hw::game
