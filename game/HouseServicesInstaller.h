#pragma once

#include "house/buying/BuyAreaPopup.h"

namespace hw::platform {
class ContainerBuilder;
class GameObject;
class Scene;
}  // namespace hw::platform

namespace hw::game {

// The house subsystem's part of the composition: its persistent objects (the ground-button pools),
// its global registrations and its house-scene registrations. Kept apart so the house can grow its own
// wiring without touching the rest of the root.
void BuildHouseTree(platform::GameObject& tree);
void InstallHouseServices(platform::ContainerBuilder& builder, platform::GameObject& tree);
void InstallHouseSceneServices(platform::ContainerBuilder& builder, platform::Scene& scene);
// What the room-purchase bubble asks of the game above the house: whether the shop is open, the shop at
// its money section, and the HUD money widget's blink.
house::BuyAreaPopup::Links BuyAreaPopupLinks();

}  // namespace hw::game
