#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/model/AreaType.h"
#include "house/areas/AreaObject.h"
#include "house/areas/AreaStage.h"
#include "house/rooms/RoomObjectHandler.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Task.h"

namespace hw::house {
class RoomFurnitureContainer;
class RoomObjectLoader;
}  // namespace hw::house

namespace hw::house {

// A room of a house, at the root of a room template, built stage by stage: each stage shows its packed and
// unpacked area objects, and a purchase plays the passage to the next stage in two waves (the packed
// objects that leave, then the unpacked ones that come). Registers every piece of furniture it shows.
class Area : public platform::Component {
  public:
    using Callback = std::function<void()>;

    // Authored.
    platform::Transform* buyPointParent = nullptr;  // groups the buy points; nothing reads it
    std::vector<AreaStage> areasStages;
    std::vector<platform::GameObject*> lowDeviceDisableObjects;
    bool useNewTween = true;
    platform::Transform* packedParent = nullptr;
    platform::Transform* unPackedParent = nullptr;
    // The room's restylable furniture; may be absent.
    house::RoomFurnitureContainer* roomFurnitureContainer = nullptr;

    void SetRoomObjectLoader(house::RoomObjectLoader* loader) { roomObjectLoader_ = loader; }

    // Builds the room at the stage (clamped to the stages) without animation and spawns its furniture.
    platform::Task<> InitializeArea(core::AreaType areaType, int stageIndex);
    // Plays the passage from the stage before stageIndex to it; callback runs once the new furniture has
    // come in and is registered.
    void UnlockAreaObject(int stageIndex, Callback callback);

    void ActivateStageImmediately(int stageIndex);
    std::vector<AreaObject*> GetRemovedPackedStages(int stageIndex) const;
    std::vector<AreaObject*> GetAddedUnPackedStages(int stageIndex) const;
    void RemoveOldRoomObjects(const std::vector<AreaObject*>& removed);
    void AddNewRoomObjects(const std::vector<AreaObject*>& added);
    void PlayAllAndWaitLast(const std::vector<AreaObject*>& objects, bool isRemoving, Callback onComplete);
    void LoadAndAnimateNewStages(std::vector<AreaObject*> added, Callback callback);

    // The buy point of the stage, clamped to the stages; nullptr for a room without stages.
    platform::Transform* GetBuyPoint(int stageIndex) const;
    int StagesCount() const { return static_cast<int>(areasStages.size()); }
    // Every stage's unpacked list in stage order (an object listed by several stages comes several times).
    std::vector<AreaObject*> UnpackedAreaObjects() const;

    const std::vector<std::shared_ptr<RoomObjectHandler>>& RoomObjectsHandlers() const {
        return roomObjectsHandlers_;
    }
    core::AreaType AreaType() const { return areaType_; }

  private:
    platform::Task<> LoadAndAnimateNewStagesAsync(std::vector<AreaObject*> added, Callback callback);
    int ClampStage(int stageIndex) const;

    core::AreaType areaType_ = core::AreaType::None;
    std::vector<std::shared_ptr<RoomObjectHandler>> roomObjectsHandlers_;
    house::RoomObjectLoader* roomObjectLoader_ = nullptr;
};

}  // namespace hw::house
