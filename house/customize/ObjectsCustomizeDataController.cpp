/*
 * Keeps the list of owned skins per object and model, and writes the whole list to the preferences
 * when it changes through a grant, a new walls record or a migration. Setup must run before
 * queries that should see stored skins: it loads the list, converts old indexes to GUIDs and
 * builds the trophy-road locks. Ownership queries and grants both go through
 * GetOrAddObjectModelData, which creates a missing record from the catalogue. The locks are held
 * apart from ownership, so a skin can be owned and still be blocked.
 */
#include "house/customize/ObjectsCustomizeDataController.h"

#include <algorithm>
#include <utility>

#include "core/house/HouseIndexContainer.h"
#include "house/customize/CustomizeSkinMigrationUtils.h"
#include "house/customize/ICustomizeLibraryService.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::house {

namespace {

// Skins of these two kinds are owned without a payment; they seed each new model record.
bool IsFree(const FurnitureSkinData& skin) {
    return skin.UnlockType == UnlockFurnitureType::None || skin.UnlockType == UnlockFurnitureType::Default;
}

bool Contains(const std::vector<std::string>& guids, std::string_view guid) {
    return std::find(guids.begin(), guids.end(), guid) != guids.end();
}

void LogUnknown(std::string_view objectGuid, std::string_view modelGuid) {
    platform::Log::Error("unknown case, object guid: " + std::string(objectGuid) +
                         " modelGuid: " + std::string(modelGuid));
}

}  // namespace

ObjectsCustomizeDataController::ObjectsCustomizeDataController(
    std::shared_ptr<ICustomizeLibraryService> customizeService)
    : customizeService_(std::move(customizeService)) {
    instance_ = this;
}

ObjectsCustomizeDataController::~ObjectsCustomizeDataController() {
    // A newer controller may have taken over the static pointer, and destroying the older one must
    // not clear it.
    if (instance_ == this) instance_ = nullptr;
}

void ObjectsCustomizeDataController::Setup() {
    Load();
    locks_.Build();
}

int ObjectsCustomizeDataController::IndexOfSkinBlockedByTrophyRoad(std::string_view /*objectGuid*/,
                                                                   std::string_view /*modelGuid*/,
                                                                   std::string_view skinGuid) const {
    return locks_.IndexOf(skinGuid);
}

// The returned pointer leads into nested vectors, so it holds only until a record is added or the
// list is loaded again. Callers use it at once and do not keep it.
ModelData* ObjectsCustomizeDataController::GetOrAddObjectModelData(std::string_view objectGuid,
                                                                   std::string_view modelGuid) {
    auto object = std::find_if(data_.begin(), data_.end(),
                               [&](const CustomizeObjectData& o) { return o.objectGuid == objectGuid; });
    if (object == data_.end()) {
        data_.push_back({std::string(objectGuid), {}});
        // Adding may move the vector's storage, so the iterator is taken again from the end.
        object = std::prev(data_.end());
    }
    for (ModelData& model : object->modelsData)
        if (model.modelGuid == modelGuid) return &model;
    if (!customizeService_) return nullptr;
    const int houseIndex = core::HouseIndexContainer::Instance().HouseIndex();
    std::optional<SkinList> skins = customizeService_->GetSkins(houseIndex, objectGuid, modelGuid);
    if (!skins) {
        // A room's walls are recorded with the room GUID as both object and model. Only such a
        // pair may fall back to the wall skins; another pair without skins is unknown and gets no
        // model record.
        if (objectGuid != modelGuid) return nullptr;
        skins = customizeService_->GetWallSkins(houseIndex, objectGuid, "");
    }
    ModelData model{std::string(modelGuid), std::nullopt, {}};
    for (const auto& skin : *skins)
        if (skin && IsFree(*skin)) model.unlockedSkinGuids.push_back(skin->SkinGuid);
    // The new record is not saved here. It reaches the preferences with the next Save, and until
    // then it can be rebuilt from the catalogue.
    object->modelsData.push_back(std::move(model));
    return &object->modelsData.back();
}

bool ObjectsCustomizeDataController::IsSkinBought(std::string_view objectGuid, std::string_view modelGuid,
                                                  std::string_view skinGuid) {
    const ModelData* model = GetOrAddObjectModelData(objectGuid, modelGuid);
    if (!model) {
        LogUnknown(objectGuid, modelGuid);
        return false;
    }
    return Contains(model->unlockedSkinGuids, skinGuid);
}

void ObjectsCustomizeDataController::AddUnlockedSkin(std::string_view objectGuid, std::string_view modelGuid,
                                                     std::string_view skinGuid) {
    ModelData* model = GetOrAddObjectModelData(objectGuid, modelGuid);
    if (!model) {
        LogUnknown(objectGuid, modelGuid);
        return;
    }
    // A repeated grant adds no second GUID, but it still saves and notifies the listeners.
    if (!Contains(model->unlockedSkinGuids, skinGuid)) model->unlockedSkinGuids.emplace_back(skinGuid);
    Save();
    onBuySkin_.Invoke();
}

void ObjectsCustomizeDataController::TryAddRoomSkinsData(std::string_view roomGuid,
                                                         const SkinList& wallSkins) {
    // An existing record for the room is left alone, so skins granted earlier are not reset when
    // the room is built again.
    if (std::any_of(data_.begin(), data_.end(),
                    [&](const CustomizeObjectData& o) { return o.objectGuid == roomGuid; }))
        return;
    ModelData walls{std::string(roomGuid), std::nullopt, {}};
    for (const auto& skin : wallSkins)
        if (skin && IsFree(*skin) && !skin->SkinGuid.empty() &&
            !Contains(walls.unlockedSkinGuids, skin->SkinGuid))
            walls.unlockedSkinGuids.push_back(skin->SkinGuid);
    data_.push_back({std::string(roomGuid), {std::move(walls)}});
    Save();
}

void ObjectsCustomizeDataController::Load() {
    data_.clear();
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(kAllCustomizeDataKey)) return;
    const std::string text = prefs.GetString(kAllCustomizeDataKey, "");
    std::optional<std::vector<CustomizeObjectData>> loaded;
    // The stored text "null" gives an empty list without an error, while other text that cannot be
    // read is logged.
    if (!platform::TryParse(text, loaded) || !loaded) {
        // Treated as absent, but left in the store: the player's skins may still be read from it.
        if (text != "null")
            platform::Log::Error(std::string("[ObjectsCustomizeDataController] ") + kAllCustomizeDataKey +
                                 " does not parse; starting empty");
        return;
    }
    data_ = std::move(*loaded);
    // Saved only when an old index was converted or dropped, so an ordinary start writes nothing.
    if (Migrate()) Save();
}

// Moves ownership from positions in the skin list to skin GUIDs. The return value tells Load
// whether the stored form must be replaced.
bool ObjectsCustomizeDataController::Migrate() {
    const int houseIndex = core::HouseIndexContainer::Instance().HouseIndex();
    bool changed = false;
    for (CustomizeObjectData& object : data_) {
        for (ModelData& model : object.modelsData) {
            // A missing index list becomes an empty one, which alone does not count as a change.
            if (!model.unlockedSkinIndexes) model.unlockedSkinIndexes.emplace();
            if (model.unlockedSkinIndexes->empty()) continue;
            // Each index converts with the catalogue of the house its object belongs to. Those of a model no
            // catalogue has yet stay for a later start: the player owns those skins.
            const bool known = CustomizeSkinMigrationUtils::IsKnownInAnyHouse(
                customizeService_.get(), object.objectGuid, model.modelGuid);
            std::vector<std::int32_t> kept;
            for (std::int32_t index : *model.unlockedSkinIndexes) {
                auto guid = CustomizeSkinMigrationUtils::TryGetSkinGuidFromIndexInAnyHouse(
                    customizeService_.get(), houseIndex, object.objectGuid, model.modelGuid, index);
                if (!guid) {
                    // An index without a GUID is kept for an unknown model and dropped for a known
                    // one, where the position matches no skin.
                    if (!known) kept.push_back(index);
                    continue;
                }
                if (!guid->empty() && !Contains(model.unlockedSkinGuids, *guid))
                    model.unlockedSkinGuids.push_back(*guid);
            }
            // Indexes are only ever taken out, so comparing sizes is enough. For a known model
            // with indexes 0 and 9 where only 0 has a skin, one GUID is added, both indexes go,
            // and 0 against 2 marks a change.
            if (kept.size() != model.unlockedSkinIndexes->size()) changed = true;
            *model.unlockedSkinIndexes = std::move(kept);
        }
    }
    return changed;
}

void ObjectsCustomizeDataController::Save() const {
    platform::Preferences::Current().SetString(kAllCustomizeDataKey, platform::Dump(data_));
}

}  // namespace hw::house
