#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/Log.h"

namespace hw::game {

// The one component of type T among the objects of a scene (inactive ones included), or nullptr.
template <class T>
T* FindSceneComponent(const platform::Scene& scene) {
    for (platform::GameObject* root : scene.GetRootGameObjects()) {
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
}

// Registers the scene's component of type T as an instance that the container injects when it is built.
// A missing component is logged; whatever needs it then fails when the container is built, naming it.
template <class T>
bool RegisterSceneComponent(platform::ContainerBuilder& builder, const platform::Scene& scene,
                            const char* typeName) {
    T* component = FindSceneComponent<T>(scene);
    if (!component) {
        platform::Log::Error(std::string("[LifetimeScope] No ") + typeName + " in scene '" + scene.name() +
                             "'");
        return false;
    }
    builder.RegisterComponent(component);
    return true;
}

}  // namespace hw::game

namespace hw::game {

// The same for a tree of persistent objects (the global scope's own scene components).
template <class T>
bool RegisterTreeComponent(platform::ContainerBuilder& builder, platform::GameObject& root,
                           const char* typeName) {
    T* component = root.GetComponentInChildren<T>(true);
    if (!component) {
        platform::Log::Error(std::string("[LifetimeScope] No ") + typeName + " under '" + root.name() + "'");
        return false;
    }
    builder.RegisterComponent(component);
    return true;
}

}  // namespace hw::game
