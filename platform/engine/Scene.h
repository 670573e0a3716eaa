#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Disposable.h"

namespace hw::platform {

class GameObject;
class Transform;

// A loaded scene: its root objects in order and the disposables that live as long as it does (the
// scene's DI scope). Owned by the scene manager; a reference stays valid while the scene is loaded.
class Scene {
  public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // The set of objects kept across scene loads.
    bool IsPersistent() const { return persistent_; }
    // Distinct for every scene ever loaded.
    int handle() const { return handle_; }

    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* GetRoot(int index) const;
    std::vector<GameObject*> GetRootGameObjects() const;

    // Disposed, in the order added, when the scene is unloaded (after its objects are destroyed).
    void AddDisposable(std::shared_ptr<IDisposable> disposable);

  private:
    friend class ObjectWorld;
    friend class Transform;
    friend class SceneManager;
    friend class GameObject;

    Scene(std::string name, int buildIndex, int handle, bool persistent);
    void DisposeAll();

    std::string name_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = false;
    bool persistent_ = false;
    std::vector<Transform*> roots_;
    std::vector<std::shared_ptr<IDisposable>> disposables_;
};

}  // namespace hw::platform
