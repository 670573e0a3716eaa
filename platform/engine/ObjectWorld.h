#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::platform {

// The engine's object state behind GameObject, Component, Transform and SceneManager: every live
// object, the update list, deferred destroys and the loaded scenes. Internal to platform/engine.
//
// The world runs on the current FrameLoop (its Update, LateUpdate and EndOfFrame phases). When the loop
// it ran on is destroyed, the next use starts a fresh world: everything left is freed first without
// callbacks (what they would touch may be gone too), so each test that makes its own loop begins empty.
class ObjectWorld {
  public:
    static ObjectWorld& Get();
    // Destroys every object at once (with callbacks), unloads every scene and forgets registrations.
    void Reset();

    // Objects.
    GameObject& NewObject(std::string name, Transform* parent, Transform* (*makeTransform)());
    void Attach(GameObject& obj, std::unique_ptr<Component> component);
    void ReplaceTransform(GameObject& obj, std::unique_ptr<Component> transform);
    void RequestDestroy(GameObject* obj);
    void RequestDestroy(Component* component);
    void DestroyNow(GameObject* obj);
    void DestroyNow(Component* component);
    void MakePersistent(GameObject* obj);

    // Recomputes activeInHierarchy below (and including) obj and delivers Awake/OnEnable/OnDisable.
    void RefreshActive(GameObject& obj);
    void RefreshComponent(Component& component);
    // A template root is held inactive while it is built.
    void SetSuspended(GameObject& root, bool suspended) {
        root.suspended_ = suspended;
        RefreshActive(root);
    }
    // OnTransformParentChanged to the moved subtree; OnTransformChildrenChanged to a parent.
    void NotifyParentChanged(Transform& moved);
    void NotifyChildrenChanged(Transform& parent);

    // Scenes.
    Scene& ActiveScene();
    void SetActiveScene(Scene* scene) { active_ = scene; }
    Scene& PersistentScene() { return *persistent_; }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return loaded_; }
    Scene& AddScene(std::string name, int buildIndex);
    // Destroys the scene's objects, disposes its disposables and takes it out of the loaded list; the
    // returned object lives on only so unload events can still name it.
    std::unique_ptr<Scene> RemoveScene(Scene& scene);

    // Application messages to every awoken component on an active object.
    enum class AppMessage { Pause, Focus, Quit };
    void Broadcast(AppMessage message, bool value);

    std::size_t ObjectCount() const { return objects_.size(); }
    // Moves whenever objects are created, destroyed (or marked for it), activated, deactivated, moved in
    // the tree or between scenes, or a component is added, enabled, disabled or destroyed.
    std::uint64_t TreeVersion() const { return treeVersion_; }
    std::uint64_t WatchedTreeVersion() const { return watchedVersion_; }
    // The whole tree (a reset, a scene loaded or gone).
    void TreeChanged() {
        ++treeVersion_;
        ++watchedVersion_;
    }
    // The object alone (a component of it, its own state).
    void TreeChanged(const GameObject& obj);
    // The object with everything below it (destroyed, moved among parents, siblings or scenes); moved
    // from under formerParent, when given.
    void SubtreeChanged(const GameObject& root, const Transform* formerParent = nullptr);

    // The world as it stands, not tied to the current loop first (Get does that).
    static ObjectWorld& Instance();

  private:
    ObjectWorld();
    void BindToCurrentLoop();
    void Clear(bool withCallbacks);
    void DetachFromLoop();
    void RunUpdate();
    void RunLateUpdate();
    void RunEndOfFrame();
    void ProcessDestroys();
    void Register(Component& component);
    void Unregister(Component& component);
    // After a component's live or started flag changed.
    void RefreshReady(const Component& component);
    void CompactBehaviours();
    void FreeObject(GameObject* obj);
    // Whether t or one above it is watched; whether t or one below it is.
    static bool UnderWatched(const Transform* t);
    static bool HoldsWatched(const Transform& t);

    // Components in creation order, each knowing its place; a removal leaves a hole until Compact.
    // Alongside each, whether it is started and live, so that a frame passes over the others without
    // reaching into them.
    struct CallList {
        std::vector<Component*> items;
        std::vector<unsigned char> ready;
        bool holes = false;
        void Add(Component& c, std::size_t Component::*place);
        void Remove(Component& c, std::size_t Component::*place);
        void Compact(std::size_t Component::*place);
        void Clear();
    };

    struct PendingDestroy {
        GameObject* obj = nullptr;
        Component* component = nullptr;
        std::shared_ptr<ObjectLife> life;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Every component but the transforms (Start, application messages), and those that override Update
    // and LateUpdate: the frame calls only what has per-frame work.
    CallList behaviours_, updaters_, lateUpdaters_;
    // Some component became live without having started: the next Update phase looks for them.
    bool startsDue_ = false;
    std::uint64_t treeVersion_ = 0;
    std::uint64_t watchedVersion_ = 0;
    std::vector<PendingDestroy> pending_, processing_;

    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    int nextHandle_ = 1;

    FrameLoop* loop_ = nullptr;
    std::weak_ptr<int> loopToken_;  // expires when the loop (and with it our hooks) is gone
    FrameLoop::HookId hooks_[3] = {0, 0, 0};
    bool resetting_ = false;
};

}  // namespace hw::platform
