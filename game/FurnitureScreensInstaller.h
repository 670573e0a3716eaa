#pragma once

#include <memory>

namespace hw::platform {
class AssetService;
class ContainerBuilder;
class GameObject;
}  // namespace hw::platform
namespace hw::ui {
struct PopupConfig;
}

namespace hw::game {

// The furniture screens and the upgrade-room offer of the house scene: their services and their popups.
namespace FurnitureScreensInstaller {

// The HUD's furniture button and the furniture screen, with the persistent HUD and scene popups.
void BuildTree(platform::GameObject& tree);
// The template of the upgrade-room popup (704), built in code.
void RegisterTemplates(platform::AssetService& assets);
std::shared_ptr<const ui::PopupConfig> UpgradeRoomPopupConfig();
// The house scene's services: cards, the offer flow and its popup controller.
void Install(platform::ContainerBuilder& builder);

}  // namespace FurnitureScreensInstaller
}  // namespace hw::game
