#pragma once

namespace hw::platform {
class ContainerBuilder;
}

namespace hw::game {

// The login calendar in a house scene (its button and popup are built in progression/daily_login).
namespace DailyLoginInstaller {

// A house scene: the controller with the calendar and the house's people and pets, started once the
// scene is built.
void InstallScene(platform::ContainerBuilder& builder);

}  // namespace DailyLoginInstaller

}  // namespace hw::game
