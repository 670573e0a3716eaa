#pragma once

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"

namespace hw::progression {

// Idle instances of one view under a spawn root: taken from the most recently returned one, or built
// anew (by the view's builder, which makes a UI node under the root) when none is idle.
template <class T>
class TrophyRoadPool {
  public:
    using Builder = std::function<T*(platform::Transform& spawnRoot)>;

    TrophyRoadPool() = default;
    TrophyRoadPool(platform::Transform* spawnRoot, Builder builder)
        : spawnRoot_(spawnRoot), builder_(std::move(builder)) {}
    TrophyRoadPool(const TrophyRoadPool&) = delete;
    TrophyRoadPool& operator=(const TrophyRoadPool&) = delete;
    TrophyRoadPool(TrophyRoadPool&&) = default;
    TrophyRoadPool& operator=(TrophyRoadPool&&) = default;
    ~TrophyRoadPool() { Dispose(); }

    T* TakeFromPool() {
        T* view = nullptr;
        while (view == nullptr && !objectsInPool_.empty()) {
            view = objectsInPool_.back().Get();
            objectsInPool_.pop_back();
        }
        if (view == nullptr && builder_ && spawnRoot_) view = builder_(*spawnRoot_);
        if (view) view->gameObject().SetActive(true);
        return view;
    }
    void TakeToPool(T* view) {
        if (view == nullptr) return;
        view->gameObject().SetActive(false);
        objectsInPool_.emplace_back(view);
    }
    void Dispose() {
        for (const platform::WeakRef<T>& idle : objectsInPool_)
            if (T* view = idle.Get()) platform::GameObject::Destroy(&view->gameObject());
        objectsInPool_.clear();
    }

  private:
    // Weak: the popup's destruction takes its instances with it.
    std::vector<platform::WeakRef<T>> objectsInPool_;
    platform::Transform* spawnRoot_ = nullptr;
    Builder builder_;
};

}  // namespace hw::progression
