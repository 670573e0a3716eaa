#pragma once

namespace hw::platform {
class ContainerBuilder;
}

namespace hw::game {

// The rent of the left houses in a house scene: their timers, the locations popup and its HUD button.
void InstallLocationsSceneServices(platform::ContainerBuilder& builder);

}  // namespace hw::game
