/*
 * Loads the material assets of skins through a handle cache and keeps, for each house index, a
 * list of the cache keys loaded for it. The preload methods gather skins, pass over those without
 * addressable materials, reduce the rest to distinct keys and await the loads as one batch before
 * recording the keys. A key is recorded only once its load has been awaited, which lets
 * LoadMaterialsAsync answer for a recorded key straight from the cache. The unload methods use the
 * same lists to decide what to force-release. Separately, a static method reads the stored
 * preferences to tell which skins a house has equipped.
 */
#include "house/customize/SkinMaterialsService.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "house/customize/EquippedCustomizeData.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"

namespace hw::house {

using house::FurnitureSkinData;
using house::MaterialArray;
using house::SkinMaterialsSO;
using platform::Format;
using platform::Log;
using platform::Task;

SkinMaterialsService* SkinMaterialsService::instance_ = nullptr;

namespace {
// Dereferences MaterialsRef, so each caller tests HasAddressableMaterials first.
const std::string& MaterialKey(const FurnitureSkinData& skin) {
    return skin.MaterialsRef->RuntimeKey();
}
}  // namespace

SkinMaterialsService::SkinMaterialsService(std::shared_ptr<core::IGenericAssetHandleCache> cache,
                                           std::shared_ptr<house::CustomizeHousesRegistrySO> registry)
    : cache_(std::move(cache)), registry_(std::move(registry)) {
    // The service constructed last becomes the one Instance returns.
    instance_ = this;
}

SkinMaterialsService::~SkinMaterialsService() {
    Dispose();
}

void SkinMaterialsService::Dispose() {
    // Clears the pointer only if it is this object's own, so disposing an older service does not
    // unset a newer one. That also makes a second call, from the destructor after an explicit
    // Dispose, harmless.
    if (instance_ == this) instance_ = nullptr;
}

// Returns furniture skins first and wall skins after them, skipping empty entries. Repeats are
// judged by address, so two separate skin objects with the same GUID both appear. The raw pointers
// stay owned by the house's shared pointers.
std::vector<const FurnitureSkinData*> SkinMaterialsService::CollectAllSkins(
    const house::HouseFurnitureContainerSO& house) {
    std::vector<const FurnitureSkinData*> result;
    std::unordered_set<const FurnitureSkinData*> taken;
    auto take = [&](const std::shared_ptr<FurnitureSkinData>& skin) {
        if (skin && taken.insert(skin.get()).second) result.push_back(skin.get());
    };
    for (const auto& roomObject : house.RoomObjects) {
        if (!roomObject || !roomObject->Skins) continue;
        for (const auto& model : roomObject->Skins->entries)
            for (const auto& entry : model.skins) take(entry.skinData);
    }
    for (const auto& walls : house.RoomWalls) {
        if (!walls) continue;
        for (const auto& skin : walls->wallSkins) take(skin);
    }
    return result;
}

// Gives nullptr, with a warning, when there is no registry or no config for the index; the
// preloads then return without touching the tracked keys.
const house::HouseFurnitureContainerSO* SkinMaterialsService::FindHouse(int houseIndex) const {
    const house::HouseFurnitureContainerSO* house =
        registry_ ? registry_->GetHouseConfig(houseIndex) : nullptr;
    if (!house) Log::Warning(Format("[SkinMaterialsService] No house config for index {0}", houseIndex));
    return house;
}

bool SkinMaterialsService::IsTracked(int houseIndex, const std::string& key) const {
    auto found = loadedKeysPerHouse_.find(houseIndex);
    return found != loadedKeysPerHouse_.end() &&
           std::find(found->second.begin(), found->second.end(), key) != found->second.end();
}

// Keeps a house's list free of duplicates, which is why UnloadSkin can erase a single entry and be
// done.
void SkinMaterialsService::Track(int houseIndex, const std::string& key) {
    if (!IsTracked(houseIndex, key)) loadedKeysPerHouse_[houseIndex].push_back(key);
}

// The key is taken by value so that it lives in the coroutine's own frame and does not depend on
// the caller's string.
Task<> SkinMaterialsService::LoadAndDiscard(std::string key) {
    // The reference taken keeps the asset loaded; the object itself is read back from the cache later.
    std::shared_ptr<SkinMaterialsSO> loaded =
        co_await cache_->LoadAssetAsync<SkinMaterialsSO>(std::move(key));
    (void)loaded;
}

Task<> SkinMaterialsService::PreloadHouseMaterialsAsync(int houseIndex) {
    const house::HouseFurnitureContainerSO* house = FindHouse(houseIndex);
    if (!house) co_return;
    std::vector<std::string> keys;
    std::unordered_set<std::string> met;
    std::vector<Task<>> loads;
    for (const FurnitureSkinData* skin : CollectAllSkins(*house)) {
        if (!skin->HasAddressableMaterials()) continue;
        const std::string& key = MaterialKey(*skin);
        // Skins may share one material asset. Three skins with keys A, B, A lead to two loads and
        // two recorded keys.
        if (!met.insert(key).second) continue;
        keys.push_back(key);
        loads.push_back(LoadAndDiscard(key));
    }
    if (!loads.empty()) {
        Task<> all = platform::WhenAll(std::move(loads));
        co_await all;
        Log::Info(Format("[SkinMaterialsService] Preloaded {0} unique SkinMaterials for house {1}",
                         static_cast<int>(keys.size()), houseIndex));
    }
    // Replaces the house's list instead of adding to it. When no skin has addressable materials
    // the house still gets an entry, an empty one.
    loadedKeysPerHouse_[houseIndex] = std::move(keys);
}

Task<> SkinMaterialsService::PreloadEquippedMaterialsAsync(int houseIndex,
                                                           std::vector<std::string> equippedSkinGuids) {
    const house::HouseFurnitureContainerSO* house = FindHouse(houseIndex);
    if (!house) co_return;
    // Furniture skins are collected before wall skins, so on a shared GUID the furniture skin is
    // the one kept.
    std::unordered_map<std::string, const FurnitureSkinData*> byGuid;
    for (const FurnitureSkinData* skin : CollectAllSkins(*house))
        if (!skin->SkinGuid.empty()) byGuid.emplace(skin->SkinGuid, skin);  // the first one wins

    std::vector<std::string> keys;
    std::unordered_set<std::string> met;
    std::vector<Task<>> loads;
    for (const std::string& guid : equippedSkinGuids) {
        auto found = byGuid.find(guid);
        // A GUID that matches no skin of this house is passed over silently.
        if (found == byGuid.end() || !found->second->HasAddressableMaterials()) continue;
        const std::string& key = MaterialKey(*found->second);
        if (!met.insert(key).second) continue;
        keys.push_back(key);
        loads.push_back(LoadAndDiscard(key));
    }
    Task<> all = platform::WhenAll(std::move(loads));
    co_await all;
    // Adds to whatever the house already tracks, and only after the await, so a key is not
    // reported as tracked while its load is still pending.
    for (const auto& key : keys) Track(houseIndex, key);
    Log::Info(Format("[SkinMaterialsService] Preloaded {0} equipped SkinMaterials for house {1}",
                     static_cast<int>(keys.size()), houseIndex));
}

Task<> SkinMaterialsService::SoftPreloadSkinsAsync(
    int houseIndex, std::vector<std::shared_ptr<const FurnitureSkinData>> skins) {
    std::vector<std::string> keys;
    std::unordered_set<std::string> met;
    std::vector<Task<>> loads;
    for (const auto& skin : skins) {
        if (!skin || !skin->HasAddressableMaterials()) continue;
        const std::string& key = MaterialKey(*skin);
        // A key this house already tracks is not loaded again. With A tracked and skins keyed A,
        // B, B, only B is loaded, and once.
        if (IsTracked(houseIndex, key) || !met.insert(key).second) continue;
        keys.push_back(key);
        loads.push_back(LoadAndDiscard(key));
    }
    Task<> all = platform::WhenAll(std::move(loads));
    co_await all;
    for (const auto& key : keys) Track(houseIndex, key);
    if (!keys.empty())
        Log::Info(Format("[SkinMaterialsService] Soft-preloaded {0} SkinMaterials for house {1}",
                         static_cast<int>(keys.size()), houseIndex));
}

std::optional<MaterialArray> SkinMaterialsService::GroupMaterials(const SkinMaterialsSO* asset,
                                                                  int groupIndex) {
    // With three groups the valid indexes are 0 to 2; 3, -1 or a null asset give nullopt. The sign
    // is tested before the cast to size_t below, where a negative index would turn into a huge
    // one.
    if (!asset || groupIndex < 0 || groupIndex >= static_cast<int>(asset->MaterialGroups.size()))
        return std::nullopt;
    return asset->MaterialGroups[static_cast<std::size_t>(groupIndex)].Materials;
}

std::optional<MaterialArray> SkinMaterialsService::GetLoadedMaterials(const FurnitureSkinData* skinData,
                                                                      int groupIndex) const {
    if (!skinData || !skinData->HasAddressableMaterials()) return std::nullopt;
    // Never starts a load. The temporary returned by the cache lives until the end of this
    // statement, so the raw pointer taken from it holds while GroupMaterials reads it.
    return GroupMaterials(cache_->GetLoadedAsset<SkinMaterialsSO>(MaterialKey(*skinData)).get(), groupIndex);
}

Task<std::optional<MaterialArray>> SkinMaterialsService::LoadMaterialsAsync(
    std::shared_ptr<const FurnitureSkinData> skinData, int groupIndex, int houseIndex) {
    if (!skinData || !skinData->HasAddressableMaterials()) co_return std::nullopt;
    // Copied, not referenced, because the key is used again after the await.
    std::string key = MaterialKey(*skinData);
    if (IsTracked(houseIndex, key)) {
        std::optional<MaterialArray> materials =
            GroupMaterials(cache_->GetLoadedAsset<SkinMaterialsSO>(key).get(), groupIndex);
        if (!materials) Log::Warning("[SkinMaterialsService] Key tracked but asset not in cache: " + key);
        co_return materials;
    }
    std::shared_ptr<SkinMaterialsSO> asset = co_await cache_->LoadAssetAsync<SkinMaterialsSO>(key);
    std::optional<MaterialArray> materials = GroupMaterials(asset.get(), groupIndex);
    // A loaded asset without that group stays loaded but is not tracked.
    if (materials) Track(houseIndex, key);
    co_return materials;
}

void SkinMaterialsService::UnloadHouseMaterials(int houseIndex) {
    auto found = loadedKeysPerHouse_.find(houseIndex);
    if (found == loadedKeysPerHouse_.end()) return;
    // The list is moved out and its entry erased first, so the house already counts as untracked
    // when the releases begin.
    std::vector<std::string> keys = std::move(found->second);
    loadedKeysPerHouse_.erase(found);
    for (const auto& key : keys) cache_->ForceReleaseAsset(key);
    Log::Info(Format("[SkinMaterialsService] Unloaded {0} SkinMaterials for house {1}",
                     static_cast<int>(keys.size()), houseIndex));
}

void SkinMaterialsService::UnloadSkin(const FurnitureSkinData* skinData, int houseIndex) {
    if (!skinData || !skinData->HasAddressableMaterials()) return;
    const std::string& key = MaterialKey(*skinData);
    // A key not tracked for this house is left alone, even if another house tracks it.
    if (!IsTracked(houseIndex, key)) return;
    cache_->ForceReleaseAsset(key);
    auto& keys = loadedKeysPerHouse_[houseIndex];
    // IsTracked has just confirmed the key, so find returns a real position and erase is valid.
    keys.erase(std::find(keys.begin(), keys.end(), key));
    Log::Info("[SkinMaterialsService] Unloaded skin: " + skinData->SkinGuid);
}

// Counts a key shared between houses once: house 0 with A, B and house 1 with B, C gives 3.
int SkinMaterialsService::GetLoadedUniqueCount() const {
    std::unordered_set<std::string> unique;
    for (const auto& [house, keys] : loadedKeysPerHouse_) unique.insert(keys.begin(), keys.end());
    return static_cast<int>(unique.size());
}

std::set<std::string> SkinMaterialsService::CollectEquippedSkinGuids(
    const house::RoomGuidsContainer& container, int houseIndex) {
    std::set<std::string> guids;
    // An index outside the container gives an empty set instead of an error.
    if (houseIndex < 0 || houseIndex >= static_cast<int>(container.houseFurnitureStructures.size()))
        return guids;
    const platform::Preferences& prefs = platform::Preferences::Current();
    for (const auto& room :
         container.houseFurnitureStructures[static_cast<std::size_t>(houseIndex)].RoomFurnitureStructures) {
        if (prefs.HasKey(room.RoomGuid)) {
            std::optional<platform::Json> stored =
                platform::ParseJson(prefs.GetString(room.RoomGuid), room.RoomGuid);
            // A value that does not parse, or parses to something like an object or a number,
            // throws; null and arrays pass.
            if (!stored || !(stored->is_null() || stored->is_array()))
                throw std::runtime_error("Stored furniture of room " + room.RoomGuid + " is not a JSON list");
            std::vector<house::EquippedCustomizeData> equipped;
            if (stored->is_array()) platform::FromJson(*stored, equipped);  // a stored null adds nothing
            for (const auto& item : equipped)
                if (!item.skinGuid.empty()) guids.insert(item.skinGuid);
        }
        // The default is added whether or not the room has a stored record. A room storing skins a
        // and b with default c contributes all three, and the set drops repeats across rooms.
        if (!room.DefaultRoomSkinGuid.empty()) guids.insert(room.DefaultRoomSkinGuid);
    }
    return guids;
}

}  // namespace hw::house
