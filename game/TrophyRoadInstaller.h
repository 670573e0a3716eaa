#pragma once

namespace hw::platform {
class ContainerBuilder;
}

namespace hw::game {

// The trophy road's HUD button and popup opener (the popup and the button are built in
// progression/trophy_road).
namespace TrophyRoadInstaller {

// The global side: the trophy road over the global services, and the HUD port it drives the button through.
void InstallGlobal(platform::ContainerBuilder& builder);
// A house scene: the button's controller, wired once the scene is built.
void InstallScene(platform::ContainerBuilder& builder);

}  // namespace TrophyRoadInstaller

}  // namespace hw::game
