#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/progression/TrophyRoadRewardLocks.h"
#include "house/customize/CustomizeObjectData.h"
#include "house/customize/ICustomizeLibraryService.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Inject.h"

namespace hw::house {

class ICustomizeLibraryService;

// The furniture and wall skins the player owns, per object and model ("AllCustomizeData"). The free skins
// of a model are owned from the first time the model is looked at; others are granted once obtained. The
// skins of trophy-road furniture rewards stay locked until their reward is collected.
class ObjectsCustomizeDataController {
  public:
    static constexpr const char* kAllCustomizeDataKey = "AllCustomizeData";

    using Inject = platform::Deps<ICustomizeLibraryService>;
    explicit ObjectsCustomizeDataController(std::shared_ptr<ICustomizeLibraryService> customizeService);
    ~ObjectsCustomizeDataController();
    ObjectsCustomizeDataController(const ObjectsCustomizeDataController&) = delete;
    ObjectsCustomizeDataController& operator=(const ObjectsCustomizeDataController&) = delete;

    static ObjectsCustomizeDataController* Instance() { return instance_; }

    // Where the trophy-road rewards and their collected state come from (the trophy road is a later layer).
    void SetTrophyRoad(core::TrophyRoadRewardLocks::Source trophyRoad) {
        locks_.SetSource(std::move(trophyRoad));
    }

    // Loads the owned skins, converts records of the older index-based format, and locks the skins of
    // the trophy-road rewards not collected yet.
    void Setup();
    void Dispose() {}

    bool IsSkinBought(std::string_view objectGuid, std::string_view modelGuid, std::string_view skinGuid);
    // Records the skin as owned, saves, and raises OnBuySkin (also for a skin owned before).
    void AddUnlockedSkin(std::string_view objectGuid, std::string_view modelGuid, std::string_view skinGuid);
    // Makes the room's walls record once, with its free wall skins.
    void TryAddRoomSkinsData(std::string_view roomGuid, const SkinList& wallSkins);
    // The index (over every house's road) of the first uncollected trophy-road reward that holds the skin,
    // or -1. The rewards name their skins by skin GUID, which is unique over the catalogue.
    int IndexOfSkinBlockedByTrophyRoad(std::string_view objectGuid, std::string_view modelGuid,
                                       std::string_view skinGuid) const;
    // The reward catalogue changed: the locked rewards are built again.
    void OnTrophyRoadRewardsCatalogChanged() { locks_.Build(); }
    // The trophy-road popup closed: rewards collected meanwhile stop locking their skins.
    void TrophyRoadPopup_OnClose() { locks_.ReleaseCollected(); }
    platform::EngineEvent<>& OnBuySkin() { return onBuySkin_; }
    const std::vector<CustomizeObjectData>& Data() const { return data_; }

  private:
    ModelData* GetOrAddObjectModelData(std::string_view objectGuid, std::string_view modelGuid);
    void Load();
    bool Migrate();
    void Save() const;

    static inline ObjectsCustomizeDataController* instance_ = nullptr;
    std::shared_ptr<ICustomizeLibraryService> customizeService_;
    std::vector<CustomizeObjectData> data_;
    platform::EngineEvent<> onBuySkin_;
    core::TrophyRoadRewardLocks locks_{core::TrophyRoadUnlockFeatureType::NewFurniture,
                                       &core::TrophyRoadRewardItem::SkinIds};
};

}  // namespace hw::house
