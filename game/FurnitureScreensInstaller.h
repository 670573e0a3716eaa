#pragma once

namespace hw::platform {
class ContainerBuilder;
}

namespace hw::game {

// The furniture screens and the upgrade-room offer of the house scene (their button and popups are built
// in house/ui).
namespace FurnitureScreensInstaller {

// The house scene's services: cards, the offer flow and its popup controller.
void Install(platform::ContainerBuilder& builder);

}  // namespace FurnitureScreensInstaller
}  // namespace hw::game
