#pragma once

#include <deque>
#include <string>
#include <typeinfo>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"

namespace hw::core {

namespace pool_detail {
// "BuyAreaButton" for hw::house::BuyAreaButton.
std::string ShortTypeName(const std::type_info& type);
}  // namespace pool_detail

// A first-in first-out pool of inactive copies of one template, for world-anchored UI that comes and goes.
// Items stay wherever the caller puts them while handed out and go back under the root when returned.
template <class T>
class SceneObjectPool {
  public:
    // Without a root the pool makes its own, "Pool_<T>", which survives scene loads.
    SceneObjectPool(platform::Template prefab, platform::Transform* root, int initialCount, bool autoExpand)
        : template_(std::move(prefab)), autoExpand_(autoExpand) {
        if (!root) {
            platform::GameObject& holder =
                platform::GameObject::Create("Pool_" + pool_detail::ShortTypeName(typeid(T)));
            platform::GameObject::DontDestroyOnLoad(&holder);
            root = &holder.transform();
        }
        root_ = root;
        name_ = root->gameObject().name();
        for (int i = 0; i < initialCount; ++i)
            if (T* item = CreateInstance()) inactiveObjects_.emplace_back(item);
    }

    // An active item, or nothing when the pool is empty and may not grow.
    T* Get() {
        while (!inactiveObjects_.empty()) {
            T* item = inactiveObjects_.front().Get();
            inactiveObjects_.pop_front();
            if (item && !item->IsDestroyed() && !item->gameObject().IsDestroyed()) {
                item->gameObject().SetActive(true);
                return item;
            }
        }
        if (!autoExpand_) {
            platform::Log::Warning("[" + name_ + "]" + "Pool of " + pool_detail::ShortTypeName(typeid(T)) +
                                   " is empty and AutoExpand is false!");
            return nullptr;
        }
        T* item = CreateInstance();
        if (item) item->gameObject().SetActive(true);
        return item;
    }

    // Returning an item twice queues it twice; callers return each item once.
    void Return(T* item) {
        if (!item || item->IsDestroyed() || item->gameObject().IsDestroyed()) return;
        item->gameObject().SetActive(false);
        item->transform().SetParent(root_.Get(), true);
        inactiveObjects_.emplace_back(item);
    }

    platform::Transform* Root() const { return root_.Get(); }
    int InactiveCount() const { return static_cast<int>(inactiveObjects_.size()); }

  private:
    T* CreateInstance() {
        platform::GameObject* obj = template_.Instantiate(root_.Get());
        if (!obj) return nullptr;
        obj->SetActive(false);
        T* item = obj->GetComponent<T>();
        if (!item) {
            platform::Log::Error("[" + name_ + "]" + "Template " + template_.key() + " has no " +
                                 pool_detail::ShortTypeName(typeid(T)));
            platform::GameObject::Destroy(obj);
        }
        return item;
    }

    platform::Template template_;
    platform::WeakRef<platform::Transform> root_;
    std::string name_;
    std::deque<platform::WeakRef<T>> inactiveObjects_;
    bool autoExpand_;
};

}  // namespace hw::core
