#pragma once

namespace hw::platform {
class ContainerBuilder;
}

namespace hw::game {

// The goals of a house scene: the story chain with its HUD button, started once the house and its people
// are loaded (GoalsEntryPoints).
void InstallGoalsSceneServices(platform::ContainerBuilder& builder);

// The daily goals (and the goals popup's services), global, started once the first house is loaded.
void InstallGoalsGlobalServices(platform::ContainerBuilder& builder);

}  // namespace hw::game
