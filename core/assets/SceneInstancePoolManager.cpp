/*
 * Keeps a list of inactive instances per key, together with the template that builds new ones.
 * Taking an instance pops the list or instantiates the template, then activates it; giving it back
 * deactivates it, moves it under the root and appends it. Instances in use are not tracked, so one
 * returned after its pool was cleared is destroyed, unless a new pool for the key exists by then.
 */
#include "core/assets/SceneInstancePoolManager.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace hw::core {

using platform::GameObject;
using platform::Log;
using platform::Template;

namespace {
bool Exists(GameObject* obj) {
    return obj != nullptr && !obj->IsDestroyed();
}
}  // namespace

SceneInstancePoolManager::SceneInstancePoolManager() : root_(&transform()) {}

GameObject* SceneInstancePoolManager::Get(const std::string& key, std::shared_ptr<const Template> prefab) {
    auto found = pools_.find(key);
    if (found == pools_.end()) {
        if (!prefab) return nullptr;
        // The pool shares ownership of the template, so it can build instances for as long as the
        // pool exists, even when a later call passes no template.
        Pool pool{prefab, {}};
        pool.inactive.reserve(5);
        found = pools_.emplace(key, std::move(pool)).first;
    }
    Pool& pool = found->second;
    // Each pass takes one entry off the list, skipping those destroyed while they waited. With 100
    // destroyed entries, 64 are discarded here, 36 remain, and the template passed in supplies the
    // instance.
    for (int attempt = 0; attempt < MaxGetAttempts; ++attempt) {
        GameObject* instance = nullptr;
        if (pool.inactive.empty()) {
            instance = Create(*pool.prefab);
            // A template that cannot build will not build on a retry either.
            if (!instance) return nullptr;
        } else {
            instance = pool.inactive.back().Get();
            pool.inactive.pop_back();
        }
        if (Exists(instance)) {
            instance->SetActive(true);
            return instance;
        }
    }
    // Every take gave an instance destroyed from outside: a fresh one outside the pool's count.
    GameObject* instance = prefab ? Create(*prefab) : nullptr;
    if (instance) instance->SetActive(true);
    return instance;
}

void SceneInstancePoolManager::Release(const std::string& key, GameObject* instance) {
    if (!Exists(instance)) return;
    auto found = pools_.find(key);
    if (found == pools_.end()) {
        Log::Warning("Pool for key " + key + " not found. Destroying object.");
        GameObject::Destroy(instance);
        return;
    }
    Pool& pool = found->second;
    // A second entry for the same instance would let two callers receive it at once.
    bool pooled = std::any_of(pool.inactive.begin(), pool.inactive.end(),
                              [instance](const auto& kept) { return kept == instance; });
    if (pooled) {
        Log::Error("[SceneInstancePoolManager] Instance '" + instance->name() +
                   "' is already in the pool for key " + key);
        return;
    }
    instance->SetActive(false);
    if (instance->transform().parent() != root_) instance->transform().SetParent(root_, true);
    // With 100 already waiting, the next one returned is destroyed instead of kept.
    if (pool.inactive.size() >= MaxInactivePerKey) {
        GameObject::Destroy(instance);
        return;
    }
    pool.inactive.emplace_back(instance);
}

void SceneInstancePoolManager::ClearPoolForKey(const std::string& key) {
    auto found = pools_.find(key);
    if (found == pools_.end()) return;
    std::vector<platform::WeakRef<GameObject>> inactive = std::move(found->second.inactive);
    pools_.erase(found);
    for (const auto& kept : inactive)
        if (GameObject* instance = kept.Get(); Exists(instance)) GameObject::Destroy(instance);
}

void SceneInstancePoolManager::ClearAllPools() {
    if (pools_.empty()) return;
    std::vector<std::string> keys;
    keys.reserve(pools_.size());
    // The keys are copied first because clearing a pool erases it from the map, which would
    // invalidate the iterator of a loop over it.
    for (const auto& [key, pool] : pools_) keys.push_back(key);
    for (const auto& key : keys) ClearPoolForKey(key);
}

int SceneInstancePoolManager::InactiveCount(const std::string& key) const {
    auto found = pools_.find(key);
    return found == pools_.end() ? 0 : static_cast<int>(found->second.inactive.size());
}

void SceneInstancePoolManager::OnDestroy() {
    ClearAllPools();
}

GameObject* SceneInstancePoolManager::Create(const Template& prefab) {
    return prefab.Instantiate(root_);
}

}  // namespace hw::core
