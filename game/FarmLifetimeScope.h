#pragma once

#include <memory>

namespace hw::platform {
class LifetimeScope;
class Scene;
}  // namespace hw::platform

namespace hw::game {

// The farm scene "Farm": its world as the farm's layout places it, and its container, a child of the
// global one that lives as long as the scene. The container's entry points start in the order the farm
// arrives: the asset preload, the household member, the location (plots, HUD shape, intro, normal
// set-up), the farm HUD and offers, the interstitials, then the reveal.
class FarmLifetimeScope {
  public:
    static constexpr const char* kSceneName = "Farm";

    static void BuildScene(platform::Scene& scene);
    // The farm's container while the farm is loaded (tools and tests reach its services), else null.
    static std::shared_ptr<platform::LifetimeScope> Current();
};

}  // namespace hw::game
