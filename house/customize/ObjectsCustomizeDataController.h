#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "house/customize/CustomizeObjectData.h"
#include "house/customize/ICustomizeLibraryService.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Inject.h"

namespace hw::house {

class ICustomizeLibraryService;

// The furniture and wall skins the player owns, per object and model ("AllCustomizeData"). The free skins
// of a model are owned from the first time the model is looked at; others are granted once obtained.
class ObjectsCustomizeDataController {
  public:
    static constexpr const char* kAllCustomizeDataKey = "AllCustomizeData";

    using Inject = platform::Deps<ICustomizeLibraryService>;
    explicit ObjectsCustomizeDataController(std::shared_ptr<ICustomizeLibraryService> customizeService);
    ~ObjectsCustomizeDataController();
    ObjectsCustomizeDataController(const ObjectsCustomizeDataController&) = delete;
    ObjectsCustomizeDataController& operator=(const ObjectsCustomizeDataController&) = delete;

    static ObjectsCustomizeDataController* Instance() { return instance_; }

    // Loads the owned skins and converts records of the older index-based format.
    void Setup();
    void Dispose() {}

    bool IsSkinBought(std::string_view objectGuid, std::string_view modelGuid, std::string_view skinGuid);
    // Records the skin as owned, saves, and raises OnBuySkin (also for a skin owned before).
    void AddUnlockedSkin(std::string_view objectGuid, std::string_view modelGuid, std::string_view skinGuid);
    // Makes the room's walls record once, with its free wall skins.
    void TryAddRoomSkinsData(std::string_view roomGuid, const SkinList& wallSkins);
    // The trophy-road reward that still holds the skin; the trophy road's furniture rewards hold none yet.
    int IndexOfSkinBlockedByTrophyRoad(std::string_view /*objectGuid*/, std::string_view /*modelGuid*/,
                                       std::string_view /*skinGuid*/) const {
        return -1;
    }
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
};

}  // namespace hw::house
