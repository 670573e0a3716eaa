#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "house/rooms/RoomObject.h"
#include "house/rooms/RoomObjectPointData.h"
#include "platform/engine/Component.h"
#include "platform/engine/NavMeshObstacle.h"

namespace hw::core {
class AppearTweenController;
class ATweenController;
}  // namespace hw::core

namespace hw::house {

// An object of a room template, visible at some of the room's stages. Carries furniture placed in the
// template and spawn points of furniture loaded as separate assets.
class AreaObject : public platform::Component {
  public:
    // Switched on when the object enters; refilled from the hierarchy by CollectNavMeshObstacles.
    std::vector<platform::NavMeshObstacle*> NavMeshObstacles;
    std::vector<RoomObject*> RoomObjects;
    // Entries may be empty.
    std::vector<std::shared_ptr<RoomObjectPointData>> RoomObjectPoints;
    // May be absent: the older tweens of the object, and the staggered appear animation of its children.
    core::ATweenController* SpawnTweenController = nullptr;
    core::AppearTweenController* TweenController = nullptr;

    // The spawned pieces in point order, then the placed ones not already listed.
    std::vector<RoomObject*> GetActiveRoomObjects() const;
    // Every obstacle of the hierarchy, inactive ones included.
    void CollectNavMeshObstacles();
    // With its older tweens: runs startAction, then plays them, tweenCallback as each starts, then
    // endAction. Without them the end comes at once.
    void Simulate(const std::function<void()>& startAction, const std::function<void()>& endAction,
                  const std::function<void()>& tweenCallback);
};

}  // namespace hw::house
