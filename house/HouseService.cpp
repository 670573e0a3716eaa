#include "house/HouseService.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"

namespace hw::house {

using namespace hw::platform;

HouseService::HouseService(std::shared_ptr<HouseConfig> config)
    : config_(config ? std::move(config) : std::make_shared<HouseConfig>()) {}

HouseService::~HouseService() {
    for (auto& [index, loaded] : loaded_)
        if (loaded.prefab && !loaded.prefab->IsDestroyed()) GameObject::Destroy(loaded.prefab);
}

GameObject& HouseService::PrefabRoot() {
    if (!prefabRoot_ || prefabRoot_->IsDestroyed()) {
        prefabRoot_ = &GameObject::Create("[HouseTemplates]");
        prefabRoot_->SetActive(false);  // loaded templates never run
        GameObject::DontDestroyOnLoad(prefabRoot_);
    }
    return *prefabRoot_;
}

House* HouseService::GetLoadedPrefab(int houseIndex) const {
    auto it = loaded_.find(houseIndex);
    if (it == loaded_.end() || !it->second.prefab || it->second.prefab->IsDestroyed()) return nullptr;
    return it->second.prefab->GetComponent<House>();
}

std::string HouseService::LoadedKey(int houseIndex) const {
    auto it = loaded_.find(houseIndex);
    return it == loaded_.end() ? std::string() : it->second.key;
}

Task<> HouseService::LoadHouseAssetAsync(int houseIndex) {
    if (GetLoadedPrefab(houseIndex)) co_return;
    co_await NextFrame();  // a real load takes at least a frame
    try {
        auto reference = config_->GetHouseReference(houseIndex);
        if (!reference)
            throw std::runtime_error("no house template for house index " + std::to_string(houseIndex));
        GameObject* prefab =
            TemplateRegistry::Global().Instantiate(reference->RuntimeKey(), &PrefabRoot().transform());
        if (!prefab) throw std::runtime_error("unknown house template '" + reference->RuntimeKey() + "'");
        if (!prefab->GetComponent<House>()) {
            GameObject::Destroy(prefab);
            throw std::runtime_error("the template '" + reference->RuntimeKey() + "' is not a house");
        }
        loaded_[houseIndex] = Loaded{prefab, reference->RuntimeKey()};
    } catch (const std::exception& e) {
        Log::Error(std::string("[HouseService] Error loading house: ") + e.what());
    }
}

void HouseService::UnloadHouse(int houseIndex) {
    auto it = loaded_.find(houseIndex);
    if (it == loaded_.end()) return;
    if (it->second.prefab && !it->second.prefab->IsDestroyed()) GameObject::Destroy(it->second.prefab);
    loaded_.erase(it);
}

}  // namespace hw::house
