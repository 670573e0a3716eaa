#include "house/areas/Area.h"

#include "core/lighting/AdditionalLightController.h"

#include <algorithm>

#include "core/utils/DeviceTierDetector.h"
#include "house/areas/AreaSettings.h"
#include "house/customize/CustomizeModelController.h"
#include "house/customize/RoomFurnitureContainer.h"
#include "house/rooms/RoomObjectLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::house {

using platform::Format;
using platform::GameObject;
using platform::Log;
using platform::Task;

namespace {

bool Contains(const std::vector<AreaObject*>& list, const AreaObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

void SetActive(AreaObject* object, bool active) {
    if (object) object->gameObject().SetActive(active);
}

// Runs the action after an unscaled delay, unless the room is gone by then.
Task<> RunAfterUnscaled(double seconds, platform::WeakRef<Area> area, std::function<void()> action) {
    Task<> wait = platform::Delay(seconds, platform::DelayType::Unscaled);
    co_await wait;
    if (area.IsAlive() && action) action();
}

}  // namespace

int Area::ClampStage(int stageIndex) const {
    return std::clamp(stageIndex, 0, std::max(0, StagesCount() - 1));
}

Task<> Area::InitializeArea(core::AreaType areaType, int stageIndex) {
    areaType_ = areaType;
    roomObjectsHandlers_.clear();
    if (auto* light = GetComponent<core::AdditionalLightController>()) light->Initialize(areaType);
    // The walls are registered before any furniture: the pieces' saved indexes follow that order.
    if (roomFurnitureContainer) {
        roomFurnitureContainer->Initialize(this);
        roomFurnitureContainer->SetRoomSkin();
    }
    if (areasStages.empty()) co_return;
    const int stage = ClampStage(stageIndex);

    ActivateStageImmediately(stage);

    if (core::DeviceTierDetector::CurrentTier() == core::DeviceTier::UltraLow)
        for (GameObject* object : lowDeviceDisableObjects)
            if (object) object->SetActive(false);

    const AreaStage& current = areasStages[static_cast<std::size_t>(stage)];
    std::vector<AreaObject*> objects = current.unpackedAreaObjects;
    objects.insert(objects.end(), current.packedAreaObjects.begin(), current.packedAreaObjects.end());
    if (roomObjectLoader_) {
        platform::WeakRef<Area> self(this);
        Task<house::RoomObjectLoader::LoadResult> load =
            roomObjectLoader_->LoadAndSpawnAsync(objects, platform::CancellationToken::None());
        house::RoomObjectLoader::LoadResult result = co_await load;
        if (!self.IsAlive()) co_return;
        if (!result.IsFullSuccess())
            Log::Error(Format("[Area] {0} stage {1}: ", EnumName(areaType_), stage) +
                       Format("{0} RoomObjects failed to load. {1}", result.failed, result.ToString()));
        for (AreaObject* object : objects)
            if (object) object->CollectNavMeshObstacles();
    }

    AddNewRoomObjects(current.unpackedAreaObjects);
    AddNewRoomObjects(current.packedAreaObjects);

    for (AreaObject* object : current.unpackedAreaObjects) {
        if (!object) continue;
        for (platform::NavMeshObstacle* obstacle : object->NavMeshObstacles) {
            if (!obstacle) {
                Log::Warning("NavMeshObstacles is unassigned!");
                continue;
            }
            obstacle->SetEnabled(true);
        }
    }
}

void Area::ActivateStageImmediately(int stageIndex) {
    if (areasStages.empty()) return;
    for (AreaObject* object : areasStages.front().packedAreaObjects) SetActive(object, false);
    for (AreaObject* object : areasStages.back().unpackedAreaObjects) SetActive(object, false);
    const AreaStage& stage = areasStages[static_cast<std::size_t>(std::min(stageIndex, StagesCount() - 1))];
    for (AreaObject* object : stage.packedAreaObjects) SetActive(object, true);
    for (AreaObject* object : stage.unpackedAreaObjects) SetActive(object, true);
}

std::vector<AreaObject*> Area::GetRemovedPackedStages(int stageIndex) const {
    std::vector<AreaObject*> removed;
    if (stageIndex <= 0 || stageIndex >= StagesCount()) return removed;
    const AreaStage& before = areasStages[static_cast<std::size_t>(stageIndex - 1)];
    const AreaStage& now = areasStages[static_cast<std::size_t>(stageIndex)];
    for (AreaObject* object : before.packedAreaObjects)
        if (!Contains(now.packedAreaObjects, object)) removed.push_back(object);
    return removed;
}

std::vector<AreaObject*> Area::GetAddedUnPackedStages(int stageIndex) const {
    std::vector<AreaObject*> added;
    if (stageIndex <= 0 || stageIndex >= StagesCount()) return added;
    const AreaStage& before = areasStages[static_cast<std::size_t>(stageIndex - 1)];
    const AreaStage& now = areasStages[static_cast<std::size_t>(stageIndex)];
    for (AreaObject* object : now.unpackedAreaObjects)
        if (!Contains(before.unpackedAreaObjects, object)) added.push_back(object);
    return added;
}

void Area::UnlockAreaObject(int stageIndex, Callback callback) {
    std::vector<AreaObject*> removed = GetRemovedPackedStages(stageIndex);
    RemoveOldRoomObjects(removed);
    if (roomObjectLoader_) roomObjectLoader_->UnloadRoomObjects(removed);
    platform::WeakRef<Area> self(this);
    PlayAllAndWaitLast(removed, true, [self, removed, stageIndex, callback = std::move(callback)]() {
        Area* area = self.Get();
        if (!area) return;
        for (AreaObject* object : removed) SetActive(object, false);
        std::vector<AreaObject*> added = area->GetAddedUnPackedStages(stageIndex);
        for (AreaObject* object : added) {
            if (!object) continue;
            SetActive(object, true);
            for (platform::NavMeshObstacle* obstacle : object->NavMeshObstacles) {
                if (!obstacle) {
                    Log::Error("No link to navmesh obstacle");
                    continue;
                }
                obstacle->SetEnabled(true);
            }
        }
        area->LoadAndAnimateNewStages(std::move(added), callback);
    });
}

void Area::LoadAndAnimateNewStages(std::vector<AreaObject*> added, Callback callback) {
    LoadAndAnimateNewStagesAsync(std::move(added), std::move(callback)).Forget();
}

Task<> Area::LoadAndAnimateNewStagesAsync(std::vector<AreaObject*> added, Callback callback) {
    platform::WeakRef<Area> self(this);
    if (roomObjectLoader_) {
        Task<house::RoomObjectLoader::LoadResult> load =
            roomObjectLoader_->LoadAndSpawnAsync(added, platform::CancellationToken::None());
        house::RoomObjectLoader::LoadResult result = co_await load;
        if (!self.IsAlive()) co_return;
        if (!result.IsFullSuccess())
            Log::Error(Format("[Area] Unlock {0}: ", EnumName(areaType_)) +
                       Format("{0} RoomObjects failed. {1}", result.failed, result.ToString()));
    }
    PlayAllAndWaitLast(added, false, [self, added, callback]() {
        Area* area = self.Get();
        if (!area) return;
        area->AddNewRoomObjects(added);
        for (AreaObject* object : added)
            if (object) object->CollectNavMeshObstacles();
        if (callback) callback();
    });
}

void Area::RemoveOldRoomObjects(const std::vector<AreaObject*>& removed) {
    for (AreaObject* object : removed) {
        if (!object) continue;
        for (RoomObject* roomObject : object->GetActiveRoomObjects()) {
            auto handler = std::find_if(roomObjectsHandlers_.begin(), roomObjectsHandlers_.end(),
                                        [roomObject](const std::shared_ptr<RoomObjectHandler>& h) {
                                            return h && h->RoomObject() == roomObject;
                                        });
            if (handler != roomObjectsHandlers_.end()) roomObjectsHandlers_.erase(handler);
        }
    }
}

void Area::AddNewRoomObjects(const std::vector<AreaObject*>& added) {
    for (AreaObject* object : added) {
        if (!object) continue;
        for (RoomObject* roomObject : object->GetActiveRoomObjects()) {
            auto* light = roomObject->GetComponent<core::AdditionalLightController>();
            if (light) light->Initialize(areaType_);
            auto handler = std::make_shared<RoomObjectHandler>();
            handler->Initialize(object, roomObject);
            roomObjectsHandlers_.push_back(std::move(handler));
            // The light first, so the equipped skin's new materials take it at once.
            if (auto* model = roomObject->GetComponentInChildren<CustomizeModelController>(true))
                model->SetAdditionalLightController(light);
            // The registration order numbers pieces of the same object: it is part of the saved data.
            if (roomFurnitureContainer) roomFurnitureContainer->AddNewRoomObject(roomObject);
        }
    }
}

void Area::PlayAllAndWaitLast(const std::vector<AreaObject*>& objects, bool isRemoving, Callback onComplete) {
    if (objects.empty()) {
        if (onComplete) onComplete();
        return;
    }
    if (useNewTween) {
        const AreaSettings& settings = AreaSettings::Instance();
        const float duration =
            isRemoving ? settings.FurnitureRemoveDuration : settings.FurnitureSpawnDuration;
        // The pieces carry no staggered children of their own, so the wave is one piece long.
        const float delay = 0.f;
        RunAfterUnscaled(static_cast<double>(delay + duration + 0.3f), platform::WeakRef<Area>(this),
                         std::move(onComplete))
            .Forget();
        return;
    }
    int present = 0;
    for (AreaObject* object : objects)
        if (object) ++present;
    auto completed = std::make_shared<int>(0);
    auto endAction = [completed, present, onComplete]() {
        if (++*completed == present && onComplete) onComplete();
    };
    for (AreaObject* object : objects)
        if (object) object->Simulate(nullptr, endAction, nullptr);
    if (present == 0 && onComplete) onComplete();
}

platform::Transform* Area::GetBuyPoint(int stageIndex) const {
    if (areasStages.empty()) return nullptr;
    return areasStages[static_cast<std::size_t>(ClampStage(stageIndex))].buyPoint;
}

std::vector<AreaObject*> Area::UnpackedAreaObjects() const {
    std::vector<AreaObject*> all;
    for (const AreaStage& stage : areasStages)
        all.insert(all.end(), stage.unpackedAreaObjects.begin(), stage.unpackedAreaObjects.end());
    return all;
}

}  // namespace hw::house
