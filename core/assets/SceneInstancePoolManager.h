#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/IInstancePoolManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"

namespace hw::core {

// The pools behind the asset service: every instance it hands out comes from here and goes back here.
// Inactive instances wait under this component's transform.
class SceneInstancePoolManager final : public platform::Component, public IInstancePoolManager {
  public:
    using Interfaces = platform::Implements<IInstancePoolManager>;

    static constexpr int MaxGetAttempts = 64;
    static constexpr std::size_t MaxInactivePerKey = 100;

    SceneInstancePoolManager();

    platform::GameObject* Get(const std::string& key,
                              std::shared_ptr<const platform::Template> prefab) override;
    void Release(const std::string& key, platform::GameObject* instance) override;
    void ClearPoolForKey(const std::string& key) override;
    void ClearAllPools() override;

    bool HasPool(const std::string& key) const { return pools_.contains(key); }
    // Inactive instances kept for the key (destroyed ones not yet skipped included).
    int InactiveCount(const std::string& key) const;

  protected:
    void OnDestroy() override;

  private:
    struct Pool {
        std::shared_ptr<const platform::Template> prefab;
        std::vector<platform::WeakRef<platform::GameObject>> inactive;  // last given back is taken first
    };

    platform::GameObject* Create(const platform::Template& prefab);

    platform::Transform* root_;
    std::map<std::string, Pool> pools_;
};

}  // namespace hw::core
