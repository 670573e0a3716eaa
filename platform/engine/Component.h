#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ComponentType.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {

class GameObject;
class Transform;
class ObjectWorld;
struct ComponentCalls;

// The base of every scene component. Components are created only by GameObject::AddComponent, which
// makes gameObject() usable already in the constructor. The lifecycle callbacks follow the engine the
// game was built on: Awake once when the object is first active in the hierarchy; OnEnable/OnDisable as
// the component becomes live or stops being live; Start once before its first Update; Update and
// LateUpdate each frame while live (only to classes that override them); OnDestroy once (if it was
// awoken) when destroyed.
class Component {
  public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and awoken.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Destroy was called (it goes at the end of the frame) or it is already being destroyed.
    bool IsDestroyed() const { return destroyRequested_; }
    // Its destroy callbacks are running or about to: the finds and walks by type no longer see it.
    bool IsBeingDestroyed() const { return destroying_; }
    const std::shared_ptr<ObjectLife>& LifeToken() const { return life_; }

  protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    // The object's transform got a new parent, or its list of children changed (layouts rebuild).
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

  private:
    friend class GameObject;
    friend class Transform;
    friend class ObjectWorld;
    friend struct ComponentCalls;
    friend class ComponentType;

    GameObject* gameObject_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable delivered, OnDisable due
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroying_ = false;
    bool isTransform_ = false;
    bool teardown_ = false;  // being destroyed with its object
    // Given by GameObject at creation: the concrete class, and whether it has per-frame work.
    ComponentType::Id typeId_ = 0;
    bool updates_ = false;
    bool lateUpdates_ = false;
    // Places in the world's lists: every component, those with Update, those with LateUpdate.
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
    std::size_t updateIndex_ = static_cast<std::size_t>(-1);
    std::size_t lateUpdateIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace hw::platform

#include "platform/engine/GameObject.h"
