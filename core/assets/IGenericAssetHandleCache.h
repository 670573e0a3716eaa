#pragma once

#include <memory>
#include <string>

#include "platform/engine/AssetHandle.h"
#include "platform/runtime/Task.h"

namespace hw::core {

// Reference-counted load handles by asset key, shared by every holder of a key.
class IGenericAssetHandleCache {
  public:
    virtual ~IGenericAssetHandleCache() = default;

    // Takes one reference on the key and yields the asset as T (nothing when it is another type or the
    // load failed).
    template <class T>
    platform::Task<std::shared_ptr<T>> LoadAssetAsync(std::string key) {
        platform::AssetObject asset = co_await LoadAssetObjectAsync(std::move(key));
        co_return asset.As<T>();
    }
    virtual platform::Task<platform::AssetObject> LoadAssetObjectAsync(std::string key) = 0;
    // Gives one reference back; at zero the handle is released.
    virtual void ReleaseAsset(const std::string& key) = 0;
    // Releases the handle at once, whatever the count.
    virtual void ForceReleaseAsset(const std::string& key) = 0;
    virtual bool IsLoaded(const std::string& key) const = 0;
    // The finished asset as T, or nothing; takes no reference.
    template <class T>
    std::shared_ptr<T> GetLoadedAsset(const std::string& key) const {
        return GetLoadedAssetObject(key).template As<T>();
    }
    virtual platform::AssetObject GetLoadedAssetObject(const std::string& key) const = 0;
};

}  // namespace hw::core
