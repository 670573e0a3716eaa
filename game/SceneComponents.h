#pragma once

#include <string>
#include <unordered_set>
#include <vector>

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

// The components under a tree of persistent objects, looked at once: for each concrete class, the first
// of its components in hierarchy order (inactive ones included). Find<T>() gives what
// root.GetComponentInChildren<T>(true) gives, without walking the tree again for every type asked for.
// Built after the tree and used before it changes.
class TreeComponents {
  public:
    explicit TreeComponents(platform::GameObject& root) : root_(&root) {
        Walk walk;
        root.VisitInChildren(true, &walk, &Walk::Take);
        firsts_ = std::move(walk.firsts);
    }

    platform::GameObject& root() const { return *root_; }

    template <class T>
    T* Find() const {
        for (platform::Component* component : firsts_)
            if (T* found = platform::ComponentType::Cast<T>(component)) return found;
        return nullptr;
    }

  private:
    struct Walk {
        std::unordered_set<platform::ComponentType::Id> seen;
        std::vector<platform::Component*> firsts;
        static bool Take(void* context, platform::Component* component) {
            auto& walk = *static_cast<Walk*>(context);
            const platform::ComponentType::Id id = platform::ComponentType::IdOf(*component);
            // A component without a class number is kept in its place every time.
            if (id == 0 || walk.seen.insert(id).second) walk.firsts.push_back(component);
            return false;
        }
    };

    platform::GameObject* root_;
    std::vector<platform::Component*> firsts_;
};

// The same for a tree of persistent objects (the global scope's own scene components).
template <class T>
bool RegisterTreeComponent(platform::ContainerBuilder& builder, const TreeComponents& tree,
                           const char* typeName) {
    T* component = tree.Find<T>();
    if (!component) {
        platform::GameObject& root = tree.root();
        platform::Log::Error(std::string("[LifetimeScope] No ") + typeName + " under '" + root.name() + "'");
        return false;
    }
    builder.RegisterComponent(component);
    return true;
}

}  // namespace hw::game
