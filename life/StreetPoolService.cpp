/*
 * Hands out street instances by template key and takes them back for reuse. PreloadAsync must come
 * first for a key, since Spawn gives nothing without a pool; Spawn moves an instance from the
 * parked list, or a new one, into active_, and Despawn moves it back through Release. Both sides
 * keep weak references, because an instance can be destroyed elsewhere.
 */
#include "life/StreetPoolService.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::life {

using platform::GameObject;

platform::Task<> StreetPoolService::PreloadAsync(std::vector<std::string> templateKeys) {
    for (const std::string& key : templateKeys) {
        // Skipping known keys keeps their parked instances when the next house asks for the same
        // templates.
        if (pools_.count(key)) continue;
        if (!platform::TemplateRegistry::Global().Contains(key)) {
            platform::Log::Warning("[StreetPoolService] No template " + key);
            continue;
        }
        // Indexing creates the pool that Spawn looks for; only list space is reserved, no instance
        // is built yet.
        pools_[key].parked.reserve(kInitialCapacity);
        preloaded_.push_back(key);
    }
    co_return;
}

GameObject* StreetPoolService::Spawn(const std::string& key) {
    auto pool = pools_.find(key);
    if (pool == pools_.end()) {
        platform::Log::Warning(platform::Format("Pool not found for {0}", key));
        return nullptr;
    }
    GameObject* instance = nullptr;
    // Dead references to destroyed instances are dropped until a live one turns up, the last
    // parked first.
    while (!instance && !pool->second.parked.empty()) {
        instance = pool->second.parked.back().Get();
        pool->second.parked.pop_back();
    }
    if (!instance) instance = platform::TemplateRegistry::Global().Instantiate(key, container_);
    if (!instance) return nullptr;
    instance->SetActive(true);
    active_[instance] = {key, platform::WeakRef<GameObject>(instance)};
    return instance;
}

void StreetPoolService::Despawn(const std::string& key, GameObject* instance) {
    if (!instance) return;
    auto found = active_.find(instance);
    if (found == active_.end()) return;  // not handed out, or given back already
    active_.erase(found);
    Release(key, *instance);
}

void StreetPoolService::Release(const std::string& key, GameObject& instance) {
    auto pool = pools_.find(key);
    // With 20 already parked the next one is destroyed, as is one whose pool is gone.
    if (pool == pools_.end() || static_cast<int>(pool->second.parked.size()) >= kMaxKept) {
        GameObject::Destroy(&instance);
        return;
    }
    instance.SetActive(false);
    pool->second.parked.emplace_back(&instance);
}

void StreetPoolService::ReturnAllActive() {
    // The map is emptied before the first release, so nothing a release sets off can change the
    // map being walked.
    auto handedOut = std::move(active_);
    active_.clear();
    for (auto& [raw, entry] : handedOut)
        if (GameObject* alive = entry.second.Get()) Release(entry.first, *alive);
}

void StreetPoolService::Dispose() {
    ReturnAllActive();
    for (auto& [key, pool] : pools_)
        for (auto& parked : pool.parked)
            if (GameObject* alive = parked.Get()) GameObject::Destroy(alive);
    pools_.clear();
    preloaded_.clear();
}

}  // namespace hw::life
