#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "house/customize/EquippedCustomizeData.h"

namespace hw::house {

class ICustomizeLibraryService;
class ObjectsCustomizeDataController;
struct RoomGuidsContainer;

// The furniture and walls equipped in every room of every house: one key per room, the room GUID, holding
// the room's entries. Every room listed has its walls entry from the first start on.
class FurniturePrefsController {
  public:
    // Loads every listed room; owned may be null (then only free skins come out of old records).
    FurniturePrefsController(std::shared_ptr<ICustomizeLibraryService> customizeService,
                             std::shared_ptr<RoomGuidsContainer> roomGuidsContainer,
                             std::shared_ptr<ObjectsCustomizeDataController> owned);
    ~FurniturePrefsController();
    FurniturePrefsController(const FurniturePrefsController&) = delete;
    FurniturePrefsController& operator=(const FurniturePrefsController&) = delete;

    static FurniturePrefsController* Instance() { return instance_; }

    void Setup() { Load(); }
    void Dispose() {}

    // The room's first entry of that piece; nullptr when the room or the entry is missing.
    EquippedCustomizeData* GetEquippedCustomizeData(std::string_view roomGuid, std::string_view objectGuid,
                                                    int uniqueIndex);
    void AddEquippedCustomizeData(std::string_view roomGuid, EquippedCustomizeData data);
    // Stores the piece's model and skin and saves; false when the piece has no entry.
    bool SaveEquipped(std::string_view roomGuid, std::string_view objectGuid, const std::string& modelGuid,
                      int uniqueIndex, const std::string& skinGuid);
    // Writes every listed room that has entries and flushes the store.
    void Save() const;

  private:
    void Load();
    void LoadRoom(int houseIndex, const std::string& roomGuid, const std::string& defaultSkinGuid);
    bool Migrate(int houseIndex, std::vector<EquippedCustomizeData>& entries) const;
    void WriteRoom(const std::string& roomGuid) const;

    static inline FurniturePrefsController* instance_ = nullptr;
    std::shared_ptr<ICustomizeLibraryService> customizeService_;
    std::shared_ptr<RoomGuidsContainer> roomGuidsContainer_;
    std::shared_ptr<ObjectsCustomizeDataController> owned_;
    std::map<std::string, std::vector<EquippedCustomizeData>, std::less<>> roomGuidToEquippedCustomizeData_;
};

}  // namespace hw::house
