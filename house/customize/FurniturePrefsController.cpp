/*
 * Keeps the equipped furniture and walls of each room in memory and mirrors them to the
 * preferences as one JSON list per room GUID. Load walks the listed houses, and LoadRoom parses a
 * room, lets Migrate turn old skin positions into GUIDs and makes sure a walls entry exists. After
 * that the map is what lookups read and changes edit. WriteRoom only sets a room's key, while Save
 * writes the listed rooms and flushes the store.
 */
#include "house/customize/FurniturePrefsController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "house/customize/CustomizeSkinMigrationUtils.h"
#include "house/customize/ICustomizeLibraryService.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "house/customize/RoomGuidsContainer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::house {

FurniturePrefsController::FurniturePrefsController(std::shared_ptr<ICustomizeLibraryService> customizeService,
                                                   std::shared_ptr<RoomGuidsContainer> roomGuidsContainer,
                                                   std::shared_ptr<ObjectsCustomizeDataController> owned)
    : customizeService_(std::move(customizeService)),
      roomGuidsContainer_(std::move(roomGuidsContainer)),
      owned_(std::move(owned)) {
    instance_ = this;
    // Comes last because Migrate already uses the catalogue and the ownership records. Skins
    // missing from owned at this moment count as not bought.
    Load();
}

FurniturePrefsController::~FurniturePrefsController() {
    // The check keeps a newer controller published when an older one is destroyed after it.
    if (instance_ == this) instance_ = nullptr;
}

// Starts from an empty map, so a repeated call through Setup drops unsaved changes and invalidates
// pointers handed out earlier.
void FurniturePrefsController::Load() {
    roomGuidToEquippedCustomizeData_.clear();
    if (!roomGuidsContainer_) return;
    const auto& houses = roomGuidsContainer_->HouseFurnitureStructures();
    for (std::size_t h = 0; h < houses.size(); ++h)
        for (const RoomFurnitureStructure& room : houses[h].RoomFurnitureStructures)
            LoadRoom(static_cast<int>(h), room.RoomGuid, room.DefaultRoomSkinGuid);
}

void FurniturePrefsController::LoadRoom(int houseIndex, const std::string& roomGuid,
                                        const std::string& defaultSkinGuid) {
    bool changed = false;
    platform::Preferences& prefs = platform::Preferences::Current();
    if (prefs.HasKey(roomGuid)) {
        std::optional<std::vector<EquippedCustomizeData>> entries;
        // Text that parses but holds no list counts as an empty room. Text that does not parse
        // leaves no list at all, and the walls entry written below then replaces it in the store.
        if (platform::TryParse(prefs.GetString(roomGuid, ""), entries)) {
            std::vector<EquippedCustomizeData> list =
                entries ? std::move(*entries) : std::vector<EquippedCustomizeData>{};
            changed = Migrate(houseIndex, list);
            roomGuidToEquippedCustomizeData_[roomGuid] = std::move(list);
        } else {
            platform::Log::Error("[FurniturePrefsController] the room " + roomGuid +
                                 " does not parse; its walls start from the default skin");
        }
    }
    // Creates an empty list when the room had no key or did not parse, so the walls check below
    // works the same for each case.
    std::vector<EquippedCustomizeData>& list = roomGuidToEquippedCustomizeData_[roomGuid];
    const bool hasWalls = std::any_of(
        list.begin(), list.end(), [&](const EquippedCustomizeData& e) { return e.objectGuid == roomGuid; });
    if (!hasWalls) {
        // The room GUID serves as object and model, which is how a walls entry is recognised.
        // Index -1 says there is no old position left to convert.
        list.push_back({roomGuid, roomGuid, defaultSkinGuid, -1, 0});
        WriteRoom(roomGuid);
    } else if (changed) {
        WriteRoom(roomGuid);
    }
}

// Returns whether an entry was rewritten, so LoadRoom writes the key only when needed. For
// example, an entry with an empty skinGuid and index 2 takes the GUID of the third skin and index
// -1. Only the catalogue of the given house is asked.
bool FurniturePrefsController::Migrate(int houseIndex, std::vector<EquippedCustomizeData>& entries) const {
    bool changed = false;
    for (EquippedCustomizeData& entry : entries) {
        // An entry with a GUID is already in the new format whatever its index says, and a
        // negative index gives nothing to look up.
        if (!entry.skinGuid.empty() || entry.index < 0) continue;
        std::optional<std::string> guid = CustomizeSkinMigrationUtils::TryGetSkinGuidFromIndex(
            customizeService_.get(), houseIndex, entry.objectGuid, entry.modelGuid, entry.index);
        if (!guid || guid->empty()) continue;
        // The old format wrote index 0 also for a model without a free skin: a paid skin at that place is
        // shown only when the player owns it, else the entry stays until it does.
        std::optional<SkinList> skins =
            entry.objectGuid == entry.modelGuid
                ? std::optional<SkinList>(customizeService_->GetWallSkins(houseIndex, entry.objectGuid, ""))
                : customizeService_->GetSkins(houseIndex, entry.objectGuid, entry.modelGuid);
        // No checks are needed here: the GUID lookup above succeeded with the same arguments, so
        // the service, the list, the position and the skin all exist.
        const auto& skin = (*skins)[static_cast<std::size_t>(entry.index)];
        const bool free =
            skin->UnlockType == UnlockFurnitureType::None || skin->UnlockType == UnlockFurnitureType::Default;
        // Without ownership records a paid skin counts as not owned. The skipped entry keeps its
        // index, so the next Load tries it again.
        if (!free && !(owned_ && owned_->IsSkinBought(entry.objectGuid, entry.modelGuid, *guid))) continue;
        entry.skinGuid = *guid;
        entry.index = -1;
        changed = true;
    }
    return changed;
}

// The pointer leads into the room's list. Adding an entry to that room or loading again can
// invalidate it, so it should not be kept.
EquippedCustomizeData* FurniturePrefsController::GetEquippedCustomizeData(std::string_view roomGuid,
                                                                          std::string_view objectGuid,
                                                                          int uniqueIndex) {
    auto room = roomGuidToEquippedCustomizeData_.find(roomGuid);
    if (room == roomGuidToEquippedCustomizeData_.end()) return nullptr;
    for (EquippedCustomizeData& entry : room->second)
        if (entry.objectGuid == objectGuid && entry.uniqueObjectIndex == uniqueIndex) return &entry;
    return nullptr;
}

void FurniturePrefsController::AddEquippedCustomizeData(std::string_view roomGuid,
                                                        EquippedCustomizeData data) {
    auto room = roomGuidToEquippedCustomizeData_.find(roomGuid);
    if (room == roomGuidToEquippedCustomizeData_.end())
        room = roomGuidToEquippedCustomizeData_
                   .emplace(std::string(roomGuid), std::vector<EquippedCustomizeData>{})
                   .first;
    // Appends without looking for a duplicate. Since lookups return the first match, a second
    // entry for the same piece would stay hidden; callers try SaveEquipped first.
    room->second.push_back(std::move(data));
    Save();
}

bool FurniturePrefsController::SaveEquipped(std::string_view roomGuid, std::string_view objectGuid,
                                            const std::string& modelGuid, int uniqueIndex,
                                            const std::string& skinGuid) {
    EquippedCustomizeData* entry = GetEquippedCustomizeData(roomGuid, objectGuid, uniqueIndex);
    if (!entry) return false;
    entry->modelGuid = modelGuid;
    entry->skinGuid = skinGuid;
    Save();
    return true;
}

void FurniturePrefsController::WriteRoom(const std::string& roomGuid) const {
    auto room = roomGuidToEquippedCustomizeData_.find(roomGuid);
    if (room == roomGuidToEquippedCustomizeData_.end()) return;
    platform::Preferences::Current().SetString(roomGuid, platform::Dump(room->second));
}

// Goes by the listed rooms and not by the map, so entries under a room GUID that is not listed
// stay in memory only. Empty lists are skipped and leave their stored key untouched.
void FurniturePrefsController::Save() const {
    if (roomGuidsContainer_)
        for (const HouseFurnitureStructure& house : roomGuidsContainer_->HouseFurnitureStructures())
            for (const RoomFurnitureStructure& room : house.RoomFurnitureStructures)
                if (auto found = roomGuidToEquippedCustomizeData_.find(room.RoomGuid);
                    found != roomGuidToEquippedCustomizeData_.end() && !found->second.empty())
                    WriteRoom(room.RoomGuid);
    (void)platform::Preferences::Current().Save();
}

}  // namespace hw::house
