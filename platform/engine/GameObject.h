#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {

class Scene;
class Transform;
class ObjectWorld;

// A named node of a scene: active flag, layer, a Transform (always its first component) and further
// components in the order they were added. Objects belong to the scene they were created in (the active
// scene, or the parent's) or to the persistent set; the engine owns the memory and hands out raw pointers.
// Hold a WeakRef to learn whether an object has been destroyed since.
class GameObject {
  public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new active object with a Transform, in the active scene (or under parent, in its scene).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // The same with a Transform subclass as the object's transform (UI rect transforms).
    template <class TransformT>
    static GameObject& Create(std::string name, Transform* parent = nullptr) {
        return CreateInternal(std::move(name), parent, []() -> Transform* {
            auto* transform = new TransformT();
            transform->typeId_ = ComponentType::Of<TransformT>();
            return transform;
        });
    }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    // Adds a component; Awake and OnEnable run at once when the object is active in the hierarchy
    // (else Awake waits for the first activation). Adding a Transform subclass replaces the transform.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    // The find asked most often (per node by every UI walk): a plain loop that inlines.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroying_)
                if (T* t = ComponentType::Cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        VisitComponents(&out, &Collect<T>);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Self first, then each parent up to the root; inactive objects are skipped unless included.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        T* found = nullptr;
        VisitInParents(includeInactive, &found, &TakeFirst<T>);
        return found;
    }
    // Self first, then the descendants depth first in sibling order; inactive objects are skipped
    // (with their subtrees) unless included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitInChildren(includeInactive, &found, &TakeFirst<T>);
        return found;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        VisitInChildren(includeInactive, &out, &Collect<T>);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const { return components_[static_cast<std::size_t>(index)].get(); }

    // Deferred to the end of the frame: OnDisable, then OnDestroy (children first), then freed.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* component);
    static void DestroyImmediate(GameObject* obj);
    static void DestroyImmediate(Component* component);
    // Moves the object's root to the persistent set, which survives scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

    // An active object by name, or by a path of names from a root ("Canvas/Popup/Close").
    static GameObject* Find(std::string_view nameOrPath);

    // Destroy was called (the object goes at the end of the frame) or it is being destroyed.
    bool IsDestroyed() const { return destroyRequested_; }
    const std::shared_ptr<ObjectLife>& LifeToken() const { return life_; }

    // Walkers behind the typed finds; the visitor returns true to stop. Components being destroyed are
    // skipped.
    using Visitor = bool (*)(void* context, Component* component);
    bool VisitComponents(void* context, Visitor visitor) const;
    bool VisitInParents(bool includeInactive, void* context, Visitor visitor) const;
    bool VisitInChildren(bool includeInactive, void* context, Visitor visitor) const;
    // Every object of the loaded scenes and the persistent set, roots in order, depth first.
    static bool VisitAllObjects(bool includeInactive, void* context, Visitor visitor);
    // Moves whenever the object tree changes: objects created, destroyed or marked for it, activated or
    // deactivated, moved among parents, siblings or scenes; components added, enabled, disabled or
    // destroyed. Caches of the tree (the UI's canvases) compare it to know when to look again.
    static std::uint64_t TreeVersion();
    // TreeVersion as it stands, without first tying the world to the current frame loop (which, after
    // a loop has gone, frees that session's objects): for reads made on the way through other work.
    static std::uint64_t CurrentTreeVersion();
    // Moves with the changes of TreeVersion that touch a watched transform (Transform::WatchTree): the
    // object changed, one above it or, for a change of a whole subtree, one below it is watched. The UI
    // compares it, so that objects of the world coming and going do not make it look again.
    static std::uint64_t WatchedTreeVersion();

    template <class T>
    static bool TakeFirst(void* context, Component* component) {
        if (T* t = ComponentType::Cast<T>(component)) {
            *static_cast<T**>(context) = t;
            return true;
        }
        return false;
    }
    template <class T>
    static bool Collect(void* context, Component* component) {
        if (T* t = ComponentType::Cast<T>(component)) static_cast<std::vector<T*>*>(context)->push_back(t);
        return false;
    }

  private:
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class ObjectWorld;

    explicit GameObject(std::string name);
    static GameObject& CreateInternal(std::string name, Transform* parent, Transform* (*makeTransform)());
    // The object under construction, read by the Component constructor.
    static GameObject*& ConstructingOwner();
    void AttachComponent(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Component> transform);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool suspended_ = false;  // built by a template: inactive until the build finishes
    bool destroyRequested_ = false;
    bool destroying_ = false;
    int layer_ = 0;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<ObjectLife> life_;
    std::size_t worldIndex_ = 0;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    GameObject* saved = ConstructingOwner();
    ConstructingOwner() = this;
    std::unique_ptr<T> component(new T(std::forward<Args>(args)...));
    ConstructingOwner() = saved;
    Component& base = *component;
    base.typeId_ = ComponentType::Of<T>();
    base.updates_ = ComponentType::OverridesUpdate<T>();
    base.lateUpdates_ = ComponentType::OverridesLateUpdate<T>();
    T& ref = *component;
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(component));
    } else {
        AttachComponent(std::move(component));
    }
    return ref;
}

// Every component of type T in the loaded scenes and the persistent set, in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    GameObject::VisitAllObjects(includeInactive, &out, &GameObject::Collect<T>);
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    GameObject::VisitAllObjects(includeInactive, &found, &GameObject::TakeFirst<T>);
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace hw::platform
