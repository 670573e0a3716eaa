#pragma once

namespace hw::platform {
class ContainerBuilder;
}

namespace hw::game {

// What the farm adds to the global scope and to the house scene (its views and popups are listed in
// FeatureViews).
namespace FarmInstaller {

// The services that outlive a farm visit: the farm progression of the trophy road, the unlocked crops,
// the grow timers, the farm button's badges, the field expansions, the HUD switch and the tutorial's gate.
void InstallGlobal(platform::ContainerBuilder& builder);
// The house HUD's farm button and the trip to the farm.
void InstallHouseScene(platform::ContainerBuilder& builder);

}  // namespace FarmInstaller
}  // namespace hw::game
