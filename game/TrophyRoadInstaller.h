#pragma once

#include <memory>

namespace hw::platform {
class AssetService;
class ContainerBuilder;
}  // namespace hw::platform
namespace hw::ui {
class GameScreen;
struct PopupConfig;
}  // namespace hw::ui

namespace hw::game {

// The trophy road's popup, its point list and the HUD button that opens it.
namespace TrophyRoadInstaller {

// The HUD's trophy-road button on the game screen's right edge.
void BuildButton(ui::GameScreen& gameScreen);
// The popup's template and the templates of its point views and cards.
void RegisterTemplates(platform::AssetService& assets);
std::shared_ptr<const ui::PopupConfig> PopupConfig();
// The global side: the HUD port the trophy road drives the button through.
void InstallGlobal(platform::ContainerBuilder& builder);
// A house scene: the button's controller, wired once the scene is built.
void InstallScene(platform::ContainerBuilder& builder);

}  // namespace TrophyRoadInstaller

}  // namespace hw::game
