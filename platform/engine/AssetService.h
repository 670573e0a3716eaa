#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AssetHandle.h"
#include "platform/engine/SettingsLoader.h"

namespace hw::platform {

namespace detail {
struct AssetServiceCore;
}

// The content of a text file loaded as an asset (name tables and the like).
struct TextAsset {
    std::string text;
};

// Assets by text key. A catalogue maps each known key to a provider (a C++ builder, or a JSON or text file
// under content/ that is read once and then served from memory). Loads are counted per key: every
// LoadAssetAsync takes one reference, every Release gives one back, and the asset is dropped when the
// count reaches zero. A load named into a scope is also given back by UnloadScope(scope).
//
//     assets.Register<RoomTemplate>("room-7f3a", [] { return std::make_shared<RoomTemplate>(...); });
//     AssetHandle<RoomTemplate> handle = assets.LoadAssetAsync<RoomTemplate>("room-7f3a", "Farm");
//     co_await handle.Completion();
//     if (handle.Status() == AsyncOperationStatus::Succeeded) use(handle.Result());
//     handle.Release();  // or assets.UnloadScope("Farm")
//
// Loads finish in the Tasks phase of the next frame of the current FrameLoop (at once when there is no
// loop). An unknown key, or a provider that fails, finishes with Status Failed and a logged error.
class AssetService {
  public:
    using Builder = std::function<AssetObject()>;

    AssetService();
    ~AssetService();  // unfinished loads finish as Failed
    AssetService(const AssetService&) = delete;
    AssetService& operator=(const AssetService&) = delete;

    // The process-wide service the composition root hands out.
    static AssetService& Default();

    // ---- catalogue ----
    // A builder returning an empty object fails the load. Registering a key again replaces its provider.
    void Register(std::string key, Builder builder);
    template <class T>
    void Register(std::string key, std::function<std::shared_ptr<T>()> builder) {
        Register(std::move(key), [builder = std::move(builder)] { return AssetObject::From(builder()); });
    }
    // content/<relativePath> bound into a T (code defaults, Initialize() when T has one) on first load.
    // With T = Json the document is served as parsed.
    template <class T = Json>
    void RegisterJsonFile(std::string key, std::string relativePath) {
        // Shared, not captured by value: the service may run a copy of the builder.
        auto cached = std::make_shared<std::shared_ptr<T>>();
        Register(std::move(key), [relativePath = std::move(relativePath), cached] {
            if (!*cached) *cached = ReadJsonAsset<T>(relativePath);
            return AssetObject::From(*cached);
        });
    }
    // content/<relativePath> as a TextAsset, read on first load.
    void RegisterTextFile(std::string key, std::string relativePath);
    bool HasKey(std::string_view key) const;

    // ---- loads ----
    AssetHandle<> LoadAssetAsync(std::string_view key, std::string_view scope = {});
    template <class T>
    AssetHandle<T> LoadAssetAsync(std::string_view key, std::string_view scope = {}) {
        return AssetHandle<T>(LoadAssetAsync(key, scope));
    }

    // Loaded: the load finished successfully and a reference is still held.
    bool IsLoaded(std::string_view key) const;
    AssetObject GetLoadedAsset(std::string_view key) const;  // takes no reference
    template <class T>
    std::shared_ptr<T> GetLoadedAsset(std::string_view key) const {
        return GetLoadedAsset(key).As<T>();
    }
    int ReferenceCount(std::string_view key) const;

    // Gives back every reference loaded into the scope and forgets it; nothing for an unknown scope.
    void UnloadScope(std::string_view scope);

  private:
    template <class T>
    static std::shared_ptr<T> ReadJsonAsset(const std::string& relativePath) {
        auto path = ContentPaths::Resolve(relativePath);
        if constexpr (std::is_same_v<T, Json>) {
            auto json = SettingsLoader::ReadFile(path);
            return json ? std::make_shared<Json>(std::move(*json)) : nullptr;
        } else {
            auto asset = std::make_shared<T>();
            if (!SettingsLoader::LoadFile(path, *asset)) return nullptr;
            SettingsLoader::RunInitialize(*asset);
            return asset;
        }
    }

    std::shared_ptr<detail::AssetServiceCore> core_;
};

}  // namespace hw::platform
