#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/assets/IGenericAssetHandleCache.h"
#include "platform/engine/AssetService.h"

namespace hw::core {

// Holds one platform load per key and counts the game's own references over it, so that holders can
// share a load, give references back one by one, or drop the asset at once.
class GenericAssetHandleCache final : public IGenericAssetHandleCache {
  public:
    // Over the process-wide asset service.
    GenericAssetHandleCache();
    explicit GenericAssetHandleCache(platform::AssetService& assets);

    platform::Task<platform::AssetObject> LoadAssetObjectAsync(std::string key) override;
    void ReleaseAsset(const std::string& key) override;
    void ForceReleaseAsset(const std::string& key) override;
    bool IsLoaded(const std::string& key) const override;
    platform::AssetObject GetLoadedAssetObject(const std::string& key) const override;

    // The game's reference count of a key (0 while loading or when unknown).
    int RefCount(const std::string& key) const;

  private:
    // Shared with the requests waiting on its load, so they can tell that it was released meanwhile.
    struct Handle {
        platform::AssetHandle<> load;
        bool released = false;
    };

    void Drop(const std::string& key);

    platform::AssetService& assets_;
    std::unordered_map<std::string, std::shared_ptr<Handle>> handles_;
    std::unordered_map<std::string, int> refCounts_;
};

}  // namespace hw::core
