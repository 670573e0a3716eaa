/*
 * Keeps one shared handle per key in a map, with a separate count of the references taken on it.
 * The first request for a key starts the platform load, and later ones wait on the same handle or
 * use its finished result. A reference is counted only once a load has succeeded, and dropping a
 * key removes both entries and flags the handle, so requests still waiting yield nothing.
 */
#include "core/assets/GenericAssetHandleCache.h"

#include <utility>

#include "platform/runtime/Log.h"

namespace hw::core {

using platform::AssetObject;
using platform::AsyncOperationStatus;
using platform::Log;
using platform::Task;

GenericAssetHandleCache::GenericAssetHandleCache()
    : GenericAssetHandleCache(platform::AssetService::Default()) {}

GenericAssetHandleCache::GenericAssetHandleCache(platform::AssetService& assets) : assets_(assets) {}

Task<AssetObject> GenericAssetHandleCache::LoadAssetObjectAsync(std::string key) {
    auto found = handles_.find(key);
    if (found == handles_.end()) {
        auto handle = std::make_shared<Handle>(Handle{assets_.LoadAssetAsync(key)});
        // Stored before the wait, so a second request arriving meanwhile joins this load instead
        // of starting another.
        handles_.emplace(key, handle);
        co_await handle->load.Completion();
        // Released while it loaded: the requests of that load get nothing.
        if (handle->released) co_return AssetObject();
        if (handle->load.Status() != AsyncOperationStatus::Succeeded) {
            Log::Error("[GenericHandleCache] Failed to load asset: " + key);
            // Not marked released: the requests waiting on this load report the failure themselves.
            handles_.erase(key);
            handle->load.Release();
            co_return AssetObject();
        }
        // Each successful request counts itself: three requests sharing one load leave the count
        // at 3.
        ++refCounts_[key];
        co_return handle->load.Result();
    }

    std::shared_ptr<Handle> handle = found->second;
    if (!handle->load.IsDone()) co_await handle->load.Completion();
    if (handle->released) co_return AssetObject();
    if (handle->load.Status() != AsyncOperationStatus::Succeeded) {
        Log::Error("[GenericHandleCache] Previously failed asset requested again: " + key);
        co_return AssetObject();
    }
    ++refCounts_[key];
    co_return handle->load.Result();
}

void GenericAssetHandleCache::ReleaseAsset(const std::string& key) {
    if (!handles_.contains(key)) return;
    auto count = refCounts_.find(key);
    // A count of 3 becomes 2 and the handle stays; a count of 1 becomes 0 and it is dropped. While
    // the first load is still running there is no count, so this gives -1 and the load is dropped
    // too.
    int left = (count == refCounts_.end() ? 0 : count->second) - 1;
    if (left > 0) {
        count->second = left;
        return;
    }
    Drop(key);
    Log::Info("[GenericHandleCache] Asset released from memory: " + key);
}

void GenericAssetHandleCache::ForceReleaseAsset(const std::string& key) {
    if (!handles_.contains(key)) return;
    Drop(key);
    Log::Info("[GenericHandleCache] Force released asset: " + key);
}

bool GenericAssetHandleCache::IsLoaded(const std::string& key) const {
    auto found = handles_.find(key);
    // An entry exists from the moment its load starts, so finding one is not enough.
    return found != handles_.end() && found->second->load.IsDone() &&
           found->second->load.Status() == AsyncOperationStatus::Succeeded;
}

AssetObject GenericAssetHandleCache::GetLoadedAssetObject(const std::string& key) const {
    if (!IsLoaded(key)) return AssetObject();
    return handles_.at(key)->load.Result();
}

int GenericAssetHandleCache::RefCount(const std::string& key) const {
    auto found = refCounts_.find(key);
    return found == refCounts_.end() ? 0 : found->second;
}

// The key must have a handle, since the lookup is not checked here; both callers test for it
// first.
void GenericAssetHandleCache::Drop(const std::string& key) {
    auto found = handles_.find(key);
    std::shared_ptr<Handle> handle = std::move(found->second);
    handles_.erase(found);
    refCounts_.erase(key);
    handle->released = true;
    handle->load.Release();
}

}  // namespace hw::core
