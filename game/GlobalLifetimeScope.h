#pragma once

#include <memory>

#include "platform/runtime/LifetimeScope.h"

namespace hw::platform {
class GameObject;
class Scene;
}  // namespace hw::platform

namespace hw::game {

// The root of the container: built once at start, before the loading scene's scope, and kept for the
// whole process. Its own scene components live in a persistent object tree ("[Global]").
class GlobalLifetimeScope {
  public:
    // Builds the persistent tree and the container, and starts its entry points. Refused when built already.
    static bool Build();
    static std::shared_ptr<platform::LifetimeScope> Root();
    static platform::GameObject* Tree();
    // Ends the process's container (the end of a front-end run, or of a test).
    static void Dispose();

    // A child scope for a scene, disposed when the scene is unloaded.
    static std::shared_ptr<platform::LifetimeScope> CreateSceneScope(
        platform::Scene& scene, const std::function<void(platform::ContainerBuilder&)>& configure);
};

}  // namespace hw::game
