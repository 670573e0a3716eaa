#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/AreaType.h"
#include "house/customize/ICustomizeLibraryService.h"
#include "house/customize/SelectCustomizeData.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Subject.h"

namespace hw::house {

class Area;
class CustomizeModelController;
class RoomObject;

// The furniture of one room that the player may restyle: registers the walls and every piece as the room
// is built, shows the equipped model and skin of each, previews a choice and saves it when equipped.
class RoomFurnitureContainer : public platform::Component {
  public:
    // Authored.
    std::string roomGuid;
    CustomizeModelController* roomCustomizeModelController = nullptr;  // the walls; may be absent

    const std::string& RoomGuid() const { return roomGuid; }
    core::AreaType AreaType() const;
    platform::Transform& CameraFocusPoint() { return transform(); }
    const std::vector<SelectCustomizeData>& SelectCustomizeDatas() const { return selectCustomizeDatas_; }
    platform::Observable<SkinSelection> OnSelect() const { return *onSelect_; }
    platform::Observable<SkinSelection> OnEquip() const { return *onEquip_; }

    // Called by the area as it is built, before the walls and the pieces are registered.
    void Initialize(Area* area);
    void SetRoomSkin();
    void AddNewRoomObject(RoomObject* roomObject);

    // Shows a model and skin on a piece (or the walls) without saving.
    void Select(const std::string& objectGuid, const std::string& modelGuid, int uniqueIndex,
                const std::string& skinGuid, bool useEffect);
    // Shows the saved choice again, undoing a preview.
    void SelectEquipped(const std::string& objectGuid, int uniqueIndex);
    void SaveEquip(const std::string& objectGuid, const std::string& modelGuid, int uniqueIndex,
                   const std::string& skinGuid);
    bool IsEquipped(std::string_view objectGuid, std::string_view modelGuid, int uniqueIndex,
                    std::string_view skinGuid) const;

    SkinList GetCustomizeSkins(const std::string& objectGuid, const std::string& modelGuid) const;
    std::vector<std::string> GetModelsGuids(const std::string& objectGuid) const;
    bool HasLockedState(const std::string& objectGuid) const;

  protected:
    void Start() override { BindWalls(); }

  private:
    void BindWalls();
    void Announce(const std::string& modelGuid, const std::string& skinGuid);
    int CountRegistered(std::string_view objectGuid) const;

    Area* area_ = nullptr;
    bool wallsBound_ = false;
    std::vector<SelectCustomizeData> selectCustomizeDatas_;
    std::unique_ptr<platform::Subject<SkinSelection>> onSelect_ =
        std::make_unique<platform::Subject<SkinSelection>>();
    std::unique_ptr<platform::Subject<SkinSelection>> onEquip_ =
        std::make_unique<platform::Subject<SkinSelection>>();
};

}  // namespace hw::house
