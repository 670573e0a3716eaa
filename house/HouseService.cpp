/*
 * Keeps one inactive copy of each loaded house template, keyed by house index. A load passes
 * through loading_, where later calls for the same index wait, and ends in loaded_ on success.
 * Failures are only logged, so callers must check GetLoadedPrefab after awaiting.
 */
#include "house/HouseService.h"

#include <exception>

#include "house/House.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::house {

using namespace hw::platform;

// A null config becomes an empty one, so config_ is never null.
HouseService::HouseService(std::shared_ptr<HouseConfig> config)
    : config_(config ? std::move(config) : std::make_shared<HouseConfig>()) {}

HouseService::~HouseService() {
    for (auto& [index, loaded] : loaded_) Release(loaded);
}

// The copy may already be gone with its scene, so it is destroyed only if still alive.
void HouseService::Release(Loaded& loaded) {
    if (GameObject* prefab = loaded.prefab.Get(); prefab && !prefab->IsDestroyed()) GameObject::Destroy(prefab);
    loaded.prefab = {};
}

GameObject& HouseService::PrefabRoot() {
    // Made on first use, and again if the engine has destroyed the earlier root.
    if (!prefabRoot_.Get() || prefabRoot_.Get()->IsDestroyed()) {
        GameObject& root = GameObject::Create("[HouseTemplates]");
        root.SetActive(false);  // loaded templates never run
        GameObject::DontDestroyOnLoad(&root);
        prefabRoot_ = WeakRef<GameObject>(&root);
    }
    return *prefabRoot_.Get();
}

House* HouseService::GetLoadedPrefab(int houseIndex) const {
    auto it = loaded_.find(houseIndex);
    GameObject* prefab = it == loaded_.end() ? nullptr : it->second.prefab.Get();
    if (!prefab || prefab->IsDestroyed()) return nullptr;
    return prefab->GetComponent<House>();
}

std::string HouseService::LoadedKey(int houseIndex) const {
    auto it = loaded_.find(houseIndex);
    return it == loaded_.end() ? std::string() : it->second.key;
}

Task<> HouseService::LoadHouseAssetAsync(int houseIndex) {
    if (loaded_.contains(houseIndex)) co_return;
    if (auto pending = loading_.find(houseIndex); pending != loading_.end()) {
        // Two loads of one index would build it twice and leak the first copy.
        Task<> wait = pending->second.GetTask();
        co_await wait;
        co_return;
    }
    std::optional<core::AssetReference> reference = config_->GetReference(houseIndex);
    if (!reference) {
        Log::Error(Format("[HouseService] Reference for index {0} is null", houseIndex));
        co_return;
    }
    CompletionSource<> done;
    // Entered before the first suspension, so a second call made during the load finds it and
    // waits.
    loading_.emplace(houseIndex, done);
    try {
        co_await NextFrame();  // a real load takes at least a frame
        GameObject* prefab =
            TemplateRegistry::Global().Instantiate(reference->RuntimeKey(), &PrefabRoot().transform());
        if (prefab && prefab->GetComponent<House>()) {
            loaded_[houseIndex] = Loaded{WeakRef<GameObject>(prefab), reference->RuntimeKey()};
        } else if (prefab) {
            GameObject::Destroy(prefab);  // not a house: released, nothing kept
        }
    } catch (const std::exception& e) {
        // The error stops here so that the two steps below still run; otherwise the waiting calls
        // would never resume.
        Log::Error(std::string("[HouseService] Error loading house: ") + e.what());
    }
    // Erased before the waiters wake, so one that asks for the index again does not find a
    // finished load.
    loading_.erase(houseIndex);
    done.TrySetResult();
}

void HouseService::UnloadHouse(int houseIndex) {
    auto it = loaded_.find(houseIndex);
    // An index that is not loaded is ignored.
    if (it == loaded_.end()) return;
    Release(it->second);
    loaded_.erase(it);
}

void HouseService::Dispose() {
    for (auto& [index, loaded] : loaded_) Release(loaded);
    loaded_.clear();
    Log::Info("[HouseService] Disposed and memory cleared.");
}

}  // namespace hw::house
