#pragma once

#include <memory>

namespace hw::platform {
class LifetimeScope;
}

namespace hw::game {

// Registers the game's scenes with the engine: build index 0 "Loading", 1 "Game", 2 "Farm" and 3
// "MiniGameScene".
void RegisterGameScenes();

// The whole start: scenes, the global container (its entry points set up the global controllers) and
// the loading scene. False when the global container could not be built (logged).
bool StartGame();

// Whether the house scene carries the developer panel in a build without it (the front end's --debug).
void AllowDebugPanel(bool allowed);

// The house scene's container while the house is loaded (tools and tests reach its services), else null.
std::shared_ptr<platform::LifetimeScope> HouseScope();

// The end of a run: the loaded scenes and the global container are disposed.
void StopGame();

}  // namespace hw::game
