/*
 * Gathers the furniture of a room object from its spawn points and placed list, refreshes its
 * obstacle list, and plays its older tweens between two callbacks.
 */
#include "house/areas/AreaObject.h"

#include <algorithm>

#include "core/utils/ATweenController.h"

namespace hw::house {

std::vector<RoomObject*> AreaObject::GetActiveRoomObjects() const {
    std::vector<RoomObject*> objects;
    for (const auto& point : RoomObjectPoints)
        if (point)
            if (RoomObject* spawned = point->spawnedInstance.Get()) objects.push_back(spawned);
    for (RoomObject* placed : RoomObjects)
        if (placed && std::find(objects.begin(), objects.end(), placed) == objects.end())
            objects.push_back(placed);
    return objects;
}

void AreaObject::CollectNavMeshObstacles() {
    NavMeshObstacles = GetComponentsInChildren<platform::NavMeshObstacle>(true);
}

void AreaObject::Simulate(const std::function<void()>& startAction, const std::function<void()>& endAction,
                          const std::function<void()>& tweenCallback) {
    if (!SpawnTweenController) {
        // startAction does not run on this path, so endAction must not rely on it.
        if (endAction) endAction();
        return;
    }
    if (startAction) startAction();
    // tweenCallback is captured by value, since the caller's reference may be gone when a later
    // tween starts.
    SpawnTweenController->Simulate(endAction, [tweenCallback](int) {
        if (tweenCallback) tweenCallback();
    });
}

}  // namespace hw::house
