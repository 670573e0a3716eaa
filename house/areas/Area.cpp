/*
 * Builds a room at a given stage and plays the change from one stage to the next. InitializeArea
 * switches on the stage's objects, waits for the loader to spawn their furniture, then registers
 * each piece. UnlockAreaObject works in two waves: it detaches and animates out what leaves, then
 * activates, loads, animates in and finally registers what comes. PlayAllAndWaitLast drives both
 * waves and calls back when each is over. Loads and waves outlast the call that starts them, so
 * later steps reach the room through a weak reference and stop quietly once it is gone.
 */
#include "house/areas/Area.h"

#include <algorithm>

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/lighting/AdditionalLightController.h"
#include "core/utils/ATweenController.h"
#include "core/utils/AppearTweenController.h"
#include "core/utils/DeviceTierDetector.h"
#include "house/areas/AreaSettings.h"
#include "house/customize/CustomizeModelController.h"
#include "house/customize/RoomFurnitureContainer.h"
#include "house/rooms/ILiveActionState.h"
#include "house/rooms/InteractiveObject.h"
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

// Compares by pointer, so two stages share an object only when both list the same instance.
bool Contains(const std::vector<AreaObject*>& list, const AreaObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

void SetActive(AreaObject* object, bool active) {
    if (object) object->gameObject().SetActive(active);
}

// Runs the action after an unscaled delay, unless the room is gone by then.
Task<> RunAfterUnscaled(double seconds, platform::WeakRef<Area> area, std::function<void()> action) {
    // The parameters are taken by value because they must live in the coroutine until the wait
    // ends, long after the caller has returned.
    Task<> wait = platform::Delay(seconds, platform::DelayType::Unscaled);
    co_await wait;
    if (area.IsAlive() && action) action();
}

}  // namespace

// The inner max keeps the upper bound from dropping to -1 when there are no stages. The result is
// then 0, which is not a usable index, so callers check for an empty list themselves. With three
// stages, 5 becomes 2 and -1 becomes 0.
int Area::ClampStage(int stageIndex) const {
    return std::clamp(stageIndex, 0, std::max(0, StagesCount() - 1));
}

// Safe to await only as a sequence: stage activation comes first, then loading, then registration,
// since registration walks the pieces that the loader has spawned. Starting over clears the old
// handlers, so pieces are not listed twice. A room without stages still gets its walls and its
// light, then stops.
Task<> Area::InitializeArea(core::AreaType areaType, int stageIndex) {
    areaType_ = areaType;
    roomObjectsHandlers_.clear();
    // The walls are registered before any furniture: the pieces' saved indexes follow that order.
    if (roomFurnitureContainer) {
        roomFurnitureContainer->Initialize(this);
        roomFurnitureContainer->SetRoomSkin();
    }
    const int stage = ClampStage(stageIndex);
    ActivateStageImmediately(stage);
    if (auto* light = GetComponent<core::AdditionalLightController>()) light->Initialize(areaType);
    if (areasStages.empty()) co_return;

    // Runs after the stage is activated, so an object in this list ends up off even if the
    // activation has just switched it on.
    if (core::DeviceTierDetector::CurrentTier() == core::DeviceTier::UltraLow)
        for (GameObject* object : lowDeviceDisableObjects)
            if (object) object->SetActive(false);

    // This reference is used again after the load, so areasStages must not be resized or replaced
    // while the load is pending.
    const AreaStage& current = areasStages[static_cast<std::size_t>(stage)];
    std::vector<AreaObject*> objects = current.unpackedAreaObjects;
    objects.insert(objects.end(), current.packedAreaObjects.begin(), current.packedAreaObjects.end());
    if (roomObjectLoader_) {
        // Taken before the coroutine suspends, because the room may be destroyed during the load
        // and no member may be touched afterwards without this check. A partial failure is only
        // logged, and the pieces that did arrive are registered as usual.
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

    // Unpacked pieces are registered before packed ones. Swapping the two calls would change the
    // numbers given to pieces of the same object.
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

// Hides the first stage's packed list and the last stage's unpacked list, then shows the lists of
// the chosen stage. This relies on packed objects being listed from the first stage and unpacked
// ones still being listed in the last; an object found only in a middle stage is not hidden here.
// The index is capped at the last stage but not raised from below zero, so it must be zero or
// more.
void Area::ActivateStageImmediately(int stageIndex) {
    if (areasStages.empty()) return;
    for (AreaObject* object : areasStages.front().packedAreaObjects) SetActive(object, false);
    for (AreaObject* object : areasStages.back().unpackedAreaObjects) SetActive(object, false);
    const AreaStage& stage = areasStages[static_cast<std::size_t>(std::min(stageIndex, StagesCount() - 1))];
    for (AreaObject* object : stage.packedAreaObjects) SetActive(object, true);
    for (AreaObject* object : stage.unpackedAreaObjects) SetActive(object, true);
}

// Lists what was packed one stage earlier and no longer is: with A, B, C before and B, C now, the
// result is A. Stage 0 has no predecessor and gives an empty list, as does an index past the end.
// Null entries are not filtered out, so users of the list check for them.
std::vector<AreaObject*> Area::GetRemovedPackedStages(int stageIndex) const {
    std::vector<AreaObject*> removed;
    if (stageIndex <= 0 || stageIndex >= StagesCount()) return removed;
    const AreaStage& before = areasStages[static_cast<std::size_t>(stageIndex - 1)];
    const AreaStage& now = areasStages[static_cast<std::size_t>(stageIndex)];
    for (AreaObject* object : before.packedAreaObjects)
        if (!Contains(now.packedAreaObjects, object)) removed.push_back(object);
    return removed;
}

// The mirror of GetRemovedPackedStages for unpacked objects: with A before and A, D now, the
// result is D. The order of the new stage's list is kept, and it later decides the order of the
// wave and of registration.
std::vector<AreaObject*> Area::GetAddedUnPackedStages(int stageIndex) const {
    std::vector<AreaObject*> added;
    if (stageIndex <= 0 || stageIndex >= StagesCount()) return added;
    const AreaStage& before = areasStages[static_cast<std::size_t>(stageIndex - 1)];
    const AreaStage& now = areasStages[static_cast<std::size_t>(stageIndex)];
    for (AreaObject* object : now.unpackedAreaObjects)
        if (!Contains(before.unpackedAreaObjects, object)) added.push_back(object);
    return added;
}

// Compares only with the stage just before, so the room should be standing at stageIndex - 1.
// Users and handlers are released before the loader unloads the pieces, because
// RemoveOldRoomObjects finds them through the objects' active pieces. For stage 0 or an index past
// the end both lists are empty, and the callback still runs while the room is alive.
void Area::UnlockAreaObject(int stageIndex, Callback callback) {
    std::vector<AreaObject*> removed = GetRemovedPackedStages(stageIndex);
    RemoveOldRoomObjects(removed);
    if (roomObjectLoader_) roomObjectLoader_->UnloadRoomObjects(removed);
    platform::WeakRef<Area> self(this);
    PlayAllAndWaitLast(removed, true, [self, removed, stageIndex, callback = std::move(callback)]() {
        Area* area = self.Get();
        if (!area) return;
        // Objects are switched off only after the wave, since they have to stay visible while they
        // fly out.
        for (AreaObject* object : removed) SetActive(object, false);
        std::vector<AreaObject*> added = area->GetAddedUnPackedStages(stageIndex);
        for (AreaObject* object : added) {
            if (!object) continue;
            // Activated before the load and the second wave, so the pieces are spawned into
            // objects that are already on.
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

// The callback runs last, after the wave has ended and the new pieces are registered, so it can
// rely on RoomObjectsHandlers listing them. It also runs when some pieces failed to load, but not
// when the room is destroyed in the meantime.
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

// Nobody keeps using furniture that leaves: its users stop and go back to the house's life, in the order
// they were found (someone found twice is sent back twice).
void Area::RemoveOldRoomObjects(const std::vector<AreaObject*>& removed) {
    // Users are gathered first and stopped only after the whole scan, so stopping one cannot
    // change what ActiveUser reports for a spot not yet visited.
    std::vector<ILiveActionUser*> users;
    for (AreaObject* object : removed) {
        if (!object) continue;
        for (RoomObject* roomObject : object->GetActiveRoomObjects()) {
            for (InteractiveObject* spot : roomObject->InteractiveObjects)
                if (spot)
                    for (const ILiveActionState* action : spot->GetComponents<ILiveActionState>())
                        if (ILiveActionUser* user = action->ActiveUser()) users.push_back(user);
            // The handler is matched by the piece it wraps. A piece that has none is passed over,
            // and at most one handler is dropped for each piece.
            auto handler = std::find_if(roomObjectsHandlers_.begin(), roomObjectsHandlers_.end(),
                                        [roomObject](const std::shared_ptr<RoomObjectHandler>& h) {
                                            return h && h->RoomObject() == roomObject;
                                        });
            if (handler != roomObjectsHandlers_.end()) roomObjectsHandlers_.erase(handler);
        }
    }
    for (ILiveActionUser* user : users) {
        user->StopCurrentLiveAction();
        user->SimulateHouseActions();
    }
}

// Makes one handler for each active piece and does not look for an existing one, so each object
// should be passed once per appearance. The light may be null and is handed to the model
// controller all the same.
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
        if (auto* light = object->GetComponent<core::AdditionalLightController>())
            light->Initialize(areaType_);
    }
}

// An empty list completes at once, within this call, so onComplete must not count on running
// later. Otherwise the wave is played either by the tween controllers with a timed end or by each
// object's own simulation with a counted end.
void Area::PlayAllAndWaitLast(const std::vector<AreaObject*>& objects, bool isRemoving, Callback onComplete) {
    if (objects.empty()) {
        if (onComplete) onComplete();
        return;
    }
    const AreaSettings& settings = AreaSettings::Instance();
    platform::WeakRef<Area> self(this);
    // Each piece that has flown in or out, in either wave, is heard.
    auto pieceSound = [self] {
        core::SoundsManager* sounds = core::SoundsManager::Instance();
        if (Area* area = self.Get(); area && sounds)
            (void)sounds->PlaySound(core::SoundContainer::Instance().SpawnAreaFurniture, &area->gameObject());
    };
    if (useNewTween) {
        const float maxInterval =
            isRemoving ? settings.FurnitureRemoveMaxInterval : settings.FurnitureSpawnMaxInterval;
        const float duration =
            isRemoving ? settings.FurnitureRemoveDuration : settings.FurnitureSpawnDuration;
        const float total =
            isRemoving ? settings.FurnitureRemoveTotalDuration : settings.FurnitureSpawnTotalDuration;
        const platform::AnimationCurve moveCurve =
            (isRemoving ? settings.FurnitureRemoveMoveCurve : settings.FurnitureSpawnMoveCurve).Curve();
        const platform::AnimationCurve scaleCurve =
            (isRemoving ? settings.FurnitureRemoveScaleCurve : settings.FurnitureSpawnScaleCurve).Curve();
        // The wave's controllers: each object's, then those of its pieces.
        auto controllersOf = [](AreaObject& object) {
            std::vector<core::AppearTweenController*> controllers;
            if (object.TweenController) controllers.push_back(object.TweenController);
            for (RoomObject* piece : object.GetActiveRoomObjects())
                if (piece->TweenController) controllers.push_back(piece->TweenController);
            return controllers;
        };
        int count = 0;
        for (AreaObject* object : objects)
            if (object)
                for (core::AppearTweenController* controller : controllersOf(*object))
                    count += controller->GetTweenDataCount();
        // Shares the time left for starts among all tween parts, up to the allowed maximum. With a
        // total of 2.0, a duration of 0.5 and a maximum of 0.2, ten parts give 0.15, while three
        // would give 0.5 and are held to 0.2. A count of zero takes the maximum and avoids the
        // division.
        const float interval = count > 0 ? std::min((total - duration) / count, maxInterval) : maxInterval;
        float delay = 0;
        for (AreaObject* object : objects) {
            if (!object) continue;
            // An object's own parts and all its pieces start together; the next object waits one interval
            // for each controller played before it.
            float next = delay;
            for (core::AppearTweenController* controller : controllersOf(*object)) {
                controller->SetupSettings(interval, duration, settings.FurnitureStartOffset, moveCurve,
                                          settings.FurnitureStartScale, scaleCurve, true);
                controller->PlayTween(
                    nullptr, [pieceSound](platform::Vector3) { pieceSound(); }, isRemoving, delay);
                next += interval;
            }
            delay = next;
        }
        // The end is timed rather than reported by the tweens. With an interval of 0.15, a first
        // object with two controllers and a second with one start at 0 and 0.30 and leave delay at
        // 0.45; a duration of 0.5 then ends the wave after 1.25 seconds.
        RunAfterUnscaled(static_cast<double>(delay + duration + 0.3f), self, std::move(onComplete)).Forget();
        return;
    }
    // Counted before anything starts, so an object that finishes immediately cannot bring the
    // tally to its target early. Null entries are left out, as they would never report an end.
    int present = 0;
    for (AreaObject* object : objects)
        if (object) ++present;
    // Shared by the copies of endAction, which outlive this call. The test for equality lets
    // onComplete run once, on the last expected report.
    auto completed = std::make_shared<int>(0);
    auto endAction = [completed, present, onComplete]() {
        if (++*completed == present && onComplete) onComplete();
    };
    const platform::AnimationCurve curve =
        (isRemoving ? settings.FurnitureRemoveACurve : settings.FurnitureSpawnACurve).Curve();
    for (AreaObject* object : objects) {
        if (!object) continue;
        if (object->SpawnTweenController) object->SpawnTweenController->SetCurve(curve);
        object->Simulate(nullptr, endAction, pieceSound);
    }
    // With only null entries no endAction will ever come, so the completion is called here.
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
