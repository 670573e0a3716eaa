#pragma once

#include <memory>
#include <vector>

namespace hw::platform {
class AssetService;
class ContainerBuilder;
class GameObject;
}  // namespace hw::platform
namespace hw::ui {
struct PopupConfig;
}

namespace hw::game {

// What the farm adds to the global tree and scope and to the house scene.
namespace FarmInstaller {

// The farm's views in the persistent HUD and its seed popup among the scene popups.
void BuildTree(platform::GameObject& tree);
// The farm's numbered popups (804, 805, 806, 808, 809), made from templates.
void RegisterTemplates(platform::AssetService& assets);
std::vector<std::shared_ptr<const ui::PopupConfig>> PopupConfigs();
// The services that outlive a farm visit: the farm progression of the trophy road, the unlocked crops,
// the grow timers, the farm button's badges, the field expansions, the HUD switch and the tutorial's gate.
void InstallGlobal(platform::ContainerBuilder& builder);
// The house HUD's farm button and the trip to the farm.
void InstallHouseScene(platform::ContainerBuilder& builder);

}  // namespace FarmInstaller
}  // namespace hw::game
