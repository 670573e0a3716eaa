#pragma once

#include <memory>
#include <string>

#include "core/assets/SceneObjectPool.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/Log.h"

namespace hw::house {

// A scene service that hands out ground views of one kind from a pool that survives scene loads. The first
// one created is the instance; later copies destroy themselves.
template <class Derived, class View>
class GroundViewPoolService : public platform::Component {
  public:
    // Authored: the key of the view template, and how many are made in advance.
    std::string viewPrefab_;
    int initialPoolSize_ = 1;

    static Derived* Instance() { return instance_; }

    View* GetButton() {
        EnsurePool();
        return pool_ ? pool_->Get() : nullptr;
    }
    void ReturnButton(View* view) {
        if (pool_) pool_->Return(view);
    }

  protected:
    void Awake() override {
        if (instance_ && instance_ != this) {
            platform::GameObject::Destroy(&gameObject());
            return;
        }
        instance_ = static_cast<Derived*>(this);
        EnsurePool();
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

  private:
    void EnsurePool() {
        if (pool_) return;
        const platform::Template* prefab = platform::TemplateRegistry::Global().Find(viewPrefab_);
        if (!prefab) {
            platform::Log::Error("[" + std::string(Derived::kPoolRootName) + "] Unknown view template '" +
                                 viewPrefab_ + "'");
            return;
        }
        platform::GameObject& root = platform::GameObject::Create(Derived::kPoolRootName);
        platform::GameObject::DontDestroyOnLoad(&root);
        pool_ =
            std::make_unique<core::SceneObjectPool<View>>(*prefab, &root.transform(), initialPoolSize_, true);
    }

    static inline Derived* instance_ = nullptr;
    std::unique_ptr<core::SceneObjectPool<View>> pool_;
};

}  // namespace hw::house
