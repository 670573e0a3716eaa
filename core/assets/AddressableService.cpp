/*
 * Turns asset references into live objects by joining a handle cache, which counts references on
 * loaded templates, with a pool manager, which makes and reuses instances. Preloading a scope, or
 * spawning a template that is not loaded yet, records the key under that scope; unloading the
 * scope clears the pool of each recorded key and gives a reference back. A spawned instance
 * carries its key in a marker component, and despawning reads it to find the pool.
 */
#include "core/assets/AddressableService.h"

#include <utility>

#include "core/assets/AddressableInstance.h"
#include "platform/engine/Template.h"

namespace hw::core {

using platform::GameObject;
using platform::Task;
using platform::Template;

bool AddressableService::ScopeKeySet::Add(const std::string& key) {
    // The set decides whether the key is new and the vector keeps the order: adding a, b, a leaves
    // a, b and returns false the third time.
    if (!members.insert(key).second) return false;
    ordered.push_back(key);
    return true;
}

AddressableService::AddressableService(std::shared_ptr<IGenericAssetHandleCache> handleCache,
                                       std::shared_ptr<IInstancePoolManager> poolManager)
    : handleCache_(std::move(handleCache)), poolManager_(std::move(poolManager)) {}

Task<> AddressableService::LoadTemplate(std::string key) {
    std::shared_ptr<Template> loaded = co_await handleCache_->LoadAssetAsync<Template>(std::move(key));
    (void)loaded;  // the reference taken keeps it loaded for the scope
}

Task<> AddressableService::PreloadScopeAsync(std::string scopeId, std::vector<AssetReference> assets) {
    ScopeKeySet& keys = scopeTracker_[scopeId];
    std::vector<Task<>> loads;
    for (const AssetReference& asset : assets) {
        if (!asset.RuntimeKeyIsValid()) continue;
        // One reference per key per scope.
        if (keys.Add(asset.AssetGUID())) loads.push_back(LoadTemplate(asset.AssetGUID()));
    }
    if (loads.empty()) co_return;
    Task<> all = platform::WhenAll(std::move(loads));
    co_await all;
}

void AddressableService::UnloadScope(const std::string& scopeId) {
    auto found = scopeTracker_.find(scopeId);
    if (found == scopeTracker_.end()) return;
    // The keys are moved out and the scope erased before the loop, so a second unload of the same
    // scope finds nothing to give back.
    std::vector<std::string> keys = std::move(found->second.ordered);
    scopeTracker_.erase(found);
    for (const auto& key : keys) {
        // The pool goes even if another scope still holds the key: with a count of 2 the release
        // leaves 1, the template stays loaded, and the next spawn starts a new pool.
        poolManager_->ClearPoolForKey(key);
        handleCache_->ReleaseAsset(key);
    }
}

Task<GameObject*> AddressableService::SpawnAsync(AssetReference assetRef,
                                                 platform::WeakRef<platform::Transform> parent,
                                                 platform::CancellationToken cancellation,
                                                 std::string scopeIdForNewLoads) {
    if (!assetRef.RuntimeKeyIsValid()) co_return nullptr;
    std::string key = assetRef.AssetGUID();

    std::shared_ptr<Template> prefab;
    if (handleCache_->IsLoaded(key)) {
        // Already loaded by someone: the spawn takes no reference of its own.
        prefab = handleCache_->GetLoadedAsset<Template>(key);
    } else {
        prefab = co_await handleCache_->LoadAssetAsync<Template>(key);
        scopeTracker_[scopeIdForNewLoads.empty() ? std::string(DefaultScope) : scopeIdForNewLoads].Add(key);
    }
    // Checked after the load, so cancelling does not undo it: the key stays recorded in its scope,
    // but no instance leaves the pool.
    if (cancellation.IsCancellationRequested()) co_return nullptr;
    if (!prefab) co_return nullptr;

    GameObject* instance = poolManager_->Get(key, prefab);
    if (!instance) co_return nullptr;
    platform::Transform& placed = instance->transform();
    if (platform::Transform* target = parent.Get(); target && !target->IsDestroyed())
        placed.SetParent(target, true);
    // Set after parenting because local values are relative to the parent; a reused instance would
    // otherwise keep its previous placement.
    placed.SetLocalPosition(platform::Vector3{0, 0, 0});
    placed.SetLocalRotation(platform::Quaternion::Identity());

    auto* marker = instance->GetComponent<AddressableInstance>();
    if (!marker) marker = &instance->AddComponent<AddressableInstance>();
    marker->AssetKey = key;
    co_return instance;
}

void AddressableService::Despawn(GameObject* instance) {
    if (!instance || instance->IsDestroyed()) return;
    // Without a marker there is no key to find a pool by, so the object is destroyed instead.
    if (auto* marker = instance->GetComponent<AddressableInstance>()) {
        poolManager_->Release(marker->AssetKey, instance);
        return;
    }
    GameObject::Destroy(instance);
}

std::vector<std::string> AddressableService::ScopeKeys(const std::string& scopeId) const {
    auto found = scopeTracker_.find(scopeId);
    return found == scopeTracker_.end() ? std::vector<std::string>{} : found->second.ordered;
}

}  // namespace hw::core
