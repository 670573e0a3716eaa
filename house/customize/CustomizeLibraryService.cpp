/*
 * Answers catalogue queries about a house's objects, models, prefabs and skins. A lookup starts at
 * GetHouse, which caches pointers into the shared registry, and goes on to the object by its GUID;
 * a missing step gives an empty result, not an error. A second cache leads from a model back to
 * its object and is filled on a miss. The service constructed last is the static instance until it
 * is disposed.
 */
#include "house/customize/CustomizeLibraryService.h"

#include <unordered_set>

#include "core/assets/IGenericAssetHandleCache.h"
#include "house/customize/CustomizeDbExtensions.h"
#include "platform/engine/Template.h"

namespace hw::house {

CustomizeLibraryService::CustomizeLibraryService(std::shared_ptr<CustomizeHousesRegistrySO> registry,
                                                 std::shared_ptr<core::IGenericAssetHandleCache> assetCache)
    : registry_(std::move(registry)), assetCache_(std::move(assetCache)) {
    instance_ = this;
}

CustomizeLibraryService::~CustomizeLibraryService() {
    Dispose();
}

void CustomizeLibraryService::Dispose() {
    // Only the current instance clears the pointer, so disposing an older service leaves a newer
    // one in place. The destructor calls this too, and a second run changes nothing.
    if (instance_ == this) instance_ = nullptr;
    houseCache_.clear();
    modelToObjectCache_.clear();
}

const HouseFurnitureContainerSO* CustomizeLibraryService::GetHouse(int houseIndex) {
    // The cached pointers do not own their catalogues: the registry must keep a catalogue alive
    // for as long as it is cached here.
    if (auto found = houseCache_.find(houseIndex); found != houseCache_.end()) return found->second;
    const HouseFurnitureContainerSO* house = registry_ ? registry_->GetHouseConfig(houseIndex) : nullptr;
    // Only hits are stored, so a house that is missing now can still be found by a later call.
    if (house) houseCache_.emplace(houseIndex, house);
    return house;
}

const RoomObjectContainerSO* CustomizeLibraryService::GetObject(int houseIndex, std::string_view objectGuid) {
    const HouseFurnitureContainerSO* house = GetHouse(houseIndex);
    return house ? house->FindByObjectGuid(objectGuid) : nullptr;
}

std::shared_ptr<const platform::Template> CustomizeLibraryService::GetPrefab(int houseIndex,
                                                                             std::string_view objectGuid,
                                                                             std::string_view modelGuid) {
    const RoomObjectContainerSO* object = GetObject(houseIndex, objectGuid);
    if (!object || !object->Models) return nullptr;
    const ModelEntry* entry = CustomizeDbExtensions::GetModelEntry(object->Models.get(), modelGuid);
    if (!entry) return nullptr;
    // An addressable prefab is used only if it is already loaded; no load is started here.
    // Otherwise the entry's direct prefab is returned, which may be null.
    if (entry->HasAddressablePrefab() && assetCache_ &&
        assetCache_->IsLoaded(entry->templateRef->AssetGUID()))
        return assetCache_->GetLoadedAsset<platform::Template>(entry->templateRef->AssetGUID());
    return entry->prefab;
}

std::optional<SkinList> CustomizeLibraryService::GetSkins(int houseIndex, std::string_view objectGuid,
                                                          std::string_view modelGuid) {
    // No value means that the object, its skin container or a group for the model is missing; a
    // group without skins gives an empty list instead.
    const RoomObjectContainerSO* object = GetObject(houseIndex, objectGuid);
    if (!object || !object->Skins) return std::nullopt;
    return CustomizeDbExtensions::GetSkinsForModel(object->Skins.get(), modelGuid);
}

const SkinList& CustomizeLibraryService::GetWallSkins(int houseIndex, std::string_view roomGuid,
                                                      std::string_view fallbackRoomKey) {
    // Static because the result is a reference and must outlive the call. Other results refer into
    // the catalogue itself and are valid only as long as it is.
    static const SkinList kEmpty;
    const HouseFurnitureContainerSO* house = GetHouse(houseIndex);
    if (!house) return kEmpty;
    auto find = [house](std::string_view guid) -> const RoomWallsContainerSO* {
        for (const auto& walls : house->RoomWalls)
            if (walls && walls->roomGuid == guid) return walls.get();
        return nullptr;
    };
    const RoomWallsContainerSO* walls = find(roomGuid);
    // The fallback is tried only when no entry has the room's GUID. A room that is found with an
    // empty skin list keeps that empty list.
    if (!walls && !fallbackRoomKey.empty()) walls = find(fallbackRoomKey);
    return walls ? walls->wallSkins : kEmpty;
}

void CustomizeLibraryService::RebuildModelIndex(int houseIndex) {
    const HouseFurnitureContainerSO* house = GetHouse(houseIndex);
    if (!house) return;
    auto& map = modelToObjectCache_[houseIndex];  // an existing map is extended, not cleared
    for (const auto& object : house->RoomObjects) {
        if (!object || !object->Models) continue;
        // If objects A and B both list model M, in that order, M leads to B.
        for (const ModelEntry& entry : object->Models->entries)
            if (!entry.modelGuid.empty()) map[entry.modelGuid] = object->ObjectGuid;  // the later object wins
    }
}

std::optional<std::string> CustomizeLibraryService::GetObjectGuidByModel(int houseIndex,
                                                                         std::string_view modelGuid) {
    if (modelGuid.empty()) return std::nullopt;
    auto lookup = [&]() -> std::optional<std::string> {
        auto house = modelToObjectCache_.find(houseIndex);
        // Uses find so that asking about an unknown house does not create an empty map for it.
        if (house == modelToObjectCache_.end()) return std::nullopt;
        auto found = house->second.find(std::string(modelGuid));
        if (found == house->second.end()) return std::nullopt;
        return found->second;
    };
    if (auto cached = lookup()) return cached;
    // Runs on each miss, so a model added to the catalogue since the last build is found. A model
    // that no object lists costs a full pass on every call.
    RebuildModelIndex(houseIndex);
    return lookup();
}

std::vector<std::string> CustomizeLibraryService::GetAvailableModels(int houseIndex,
                                                                     std::string_view objectGuid) {
    std::vector<std::string> models;
    const RoomObjectContainerSO* object = GetObject(houseIndex, objectGuid);
    if (!object || !object->Models) return models;
    // Keeps the catalogue's order and any repeated GUID; entries without a GUID are left out.
    for (const ModelEntry& entry : object->Models->entries)
        if (!entry.modelGuid.empty()) models.push_back(entry.modelGuid);
    return models;
}

bool CustomizeLibraryService::HasLockedObjects(int houseIndex, std::string_view objectGuid) {
    const RoomObjectContainerSO* object = GetObject(houseIndex, objectGuid);
    if (!object || !object->Skins) return false;
    // One skin whose unlock type is not free is enough, whichever model it belongs to. The test
    // reads the catalogue only, not what the player has already unlocked.
    for (const ModelSkinsEntry& group : object->Skins->entries)
        for (const SkinEntry& skin : group.skins)
            if (skin.skinData && !IsFreeUnlockType(skin.skinData->UnlockType)) return true;
    return false;
}

std::vector<core::AssetReference> CustomizeLibraryService::CollectAllModelPrefabRefs(int houseIndex) {
    std::vector<core::AssetReference> references;
    const HouseFurnitureContainerSO* house = GetHouse(houseIndex);
    if (!house) return references;
    std::unordered_set<std::string> seen;
    for (const auto& object : house->RoomObjects) {
        if (!object || !object->Models) continue;
        // The prefab test comes first because the reference is dereferenced next. The insert
        // succeeds only for a new GUID, so G1, G2, G1 gives G1, G2 in the order first met.
        for (const ModelEntry& entry : object->Models->entries)
            if (entry.HasAddressablePrefab() && seen.insert(entry.templateRef->AssetGUID()).second)
                references.push_back(*entry.templateRef);
    }
    return references;
}

}  // namespace hw::house
