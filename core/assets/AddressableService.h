#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/assets/IAddressableService.h"
#include "core/assets/IGenericAssetHandleCache.h"
#include "core/assets/IInstancePoolManager.h"
#include "platform/runtime/Inject.h"

namespace hw::core {

// Loads templates through the handle cache, remembers which keys each scope loaded so a whole scope can be
// unloaded at once, and hands out instances from the pools.
class AddressableService final : public IAddressableService {
  public:
    using Inject = platform::Deps<IGenericAssetHandleCache, IInstancePoolManager>;

    static constexpr const char* DefaultScope = "Default";

    AddressableService(std::shared_ptr<IGenericAssetHandleCache> handleCache,
                       std::shared_ptr<IInstancePoolManager> poolManager);

    platform::Task<> PreloadScopeAsync(std::string scopeId, std::vector<AssetReference> assets) override;
    void UnloadScope(const std::string& scopeId) override;
    platform::Task<platform::GameObject*> SpawnAsync(AssetReference assetRef,
                                                     platform::WeakRef<platform::Transform> parent,
                                                     platform::CancellationToken cancellation,
                                                     std::string scopeIdForNewLoads) override;
    void Despawn(platform::GameObject* instance) override;

    // The keys a scope has loaded, in the order it first loaded them; empty for an unknown scope.
    std::vector<std::string> ScopeKeys(const std::string& scopeId) const;

  private:
    struct ScopeKeySet {
        std::vector<std::string> ordered;
        std::unordered_set<std::string> members;
        bool Add(const std::string& key);
    };

    platform::Task<> LoadTemplate(std::string key);

    std::shared_ptr<IGenericAssetHandleCache> handleCache_;
    std::shared_ptr<IInstancePoolManager> poolManager_;
    std::map<std::string, ScopeKeySet> scopeTracker_;
};

}  // namespace hw::core
