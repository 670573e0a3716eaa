/*
 * Holds the house hooks that the global scope and the game scene call while composing; each
 * discards its arguments and leaves the tree, scene and builder unchanged.
 */
#include "core/composition/HouseServicesInstaller.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/runtime/ContainerBuilder.h"

namespace hw::core {

void BuildHouseTree(platform::GameObject& tree) { (void)tree; }

void InstallHouseServices(platform::ContainerBuilder& builder, platform::GameObject& tree) {
    (void)builder;
    (void)tree;
}

void InstallHouseSceneServices(platform::ContainerBuilder& builder, platform::Scene& scene) {
    (void)builder;
    (void)scene;
}

}  // namespace hw::core
