/*
 * Turns the room-object points of a set of area objects into live furniture and takes it away
 * again. LoadAndSpawnAsync sorts the points, starts one SpawnSingle per valid point and tallies
 * the outcomes once they have all ended. SpawnSingle writes its result back into the point, which
 * UnloadRoomObjects later reads to find what to despawn. Preloading is a separate path keyed by
 * scope: PreloadAsync records the scope, and UnloadScope or Dispose releases it. Dispose leaves
 * spawned pieces standing, so UnloadRoomObjects has to be called for those.
 */
#include "house/rooms/RoomObjectLoader.h"

#include <exception>
#include <utility>

#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::house {

using house::AreaObject;
using house::RoomObject;
using house::RoomObjectPointData;
using platform::Format;
using platform::GameObject;
using platform::Log;
using platform::Task;

namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += separator;
        joined += items[i];
    }
    return joined;
}
}  // namespace

std::string RoomObjectLoader::LoadResult::ToString() const {
    return Format("LoadResult(succeeded={0}, failed={1}, skipped={2})", succeeded, failed, skipped);
}

RoomObjectLoader::RoomObjectLoader(std::shared_ptr<core::IAddressableService> addressableService)
    : addressableService_(std::move(addressableService)) {}

// Counts each point of a non-null area object once. With five points, one null, one invalid and
// three spawned of which one fails, the result is succeeded 2, failed 2, skipped 1, and the
// summary says 2/5.
Task<RoomObjectLoader::LoadResult> RoomObjectLoader::LoadAndSpawnAsync(
    std::vector<AreaObject*> areaObjects, platform::CancellationToken cancellationToken) {
    LoadResult result;
    std::vector<Task<bool>> spawns;
    for (AreaObject* areaObject : areaObjects) {
        if (!areaObject) continue;
        for (const auto& point : areaObject->RoomObjectPoints) {
            if (!point) {
                ++result.skipped;
                continue;
            }
            // An invalid point never reaches SpawnSingle: it is marked and counted here, but adds
            // no GUID to failedAssets_.
            if (!point->IsValid()) {
                const auto& ref = point->roomObjectReference;
                Log::Warning("[RoomObjectLoader] Invalid PointData in '" + areaObject->name() +
                             "': " + "spawnPoint=" + BoolText(point->spawnPoint.IsAlive()) + " " +
                             "ref=" + BoolText(ref.has_value()) + " " +
                             "refValid=" + (ref ? BoolText(ref->RuntimeKeyIsValid()) : ""));
                point->loadFailed = true;
                ++result.failed;
                continue;
            }
            spawns.push_back(SpawnSingle(point, &areaObject->transform(), cancellationToken));
        }
    }
    // With nothing to spawn, the result goes back without the summary line; invalid points have
    // already logged their own warnings.
    if (spawns.empty()) co_return result;

    Task<std::vector<bool>> all = platform::WhenAll(std::move(spawns));
    std::vector<bool> outcomes = co_await all;
    // A cancelled spawn also returns false, so it counts as failed although its point stays
    // unmarked.
    for (bool placed : outcomes) ++(placed ? result.succeeded : result.failed);

    if (result.failed > 0)
        Log::Error(Format("[RoomObjectLoader] {0}/{1} failed. ", result.failed, result.Total()) +
                   "Assets: " + Join(failedAssets_, ", "));
    co_return result;
}

// The parameters are taken by value because the coroutine outlives the call: the shared pointer
// keeps the point's data alive across the co_await, and the weak parent can expire without
// dangling.
Task<bool> RoomObjectLoader::SpawnSingle(std::shared_ptr<RoomObjectPointData> point,
                                         platform::WeakRef<platform::Transform> fallbackParent,
                                         platform::CancellationToken cancellationToken) {
    std::string guid = point->roomObjectReference ? point->roomObjectReference->AssetGUID() : std::string();
    if (cancellationToken.IsCancellationRequested()) co_return false;

    GameObject* spawned = nullptr;
    bool cancelled = false;
    bool threw = false;
    std::string error;
    // The handlers only record what happened, so that the cancellation check below sees exceptions
    // and null results alike. Another exception that arrives once the token is cancelled ends
    // quietly too, since spawned is still null.
    try {
        // A spawn point that is already gone gives way to the area object's own transform as
        // parent.
        platform::Transform* spawnPoint = point->spawnPoint.Get();
        platform::WeakRef<platform::Transform> parent =
            spawnPoint ? platform::WeakRef(spawnPoint) : fallbackParent;
        spawned = co_await addressableService_->SpawnAsync(
            point->roomObjectReference.value_or(core::AssetReference()), parent, cancellationToken,
            std::string());
    } catch (const platform::OperationCanceledException&) {
        cancelled = true;
    } catch (const std::exception& e) {
        threw = true;
        error = e.what();
    } catch (...) {
        threw = true;
        error = "unknown error";
    }
    // A cancelled spawn ends quietly: no line, no mark on the point.
    if (cancelled || (!spawned && cancellationToken.IsCancellationRequested())) co_return false;
    if (threw) {
        Log::Error(Format("[RoomObjectLoader] Exception for GUID '{0}': {1}", guid, error));
        MarkFailed(*point, guid);
        co_return false;
    }
    if (!spawned) {
        Log::Error("[RoomObjectLoader] SpawnAsync returned null for GUID: " + guid);
        MarkFailed(*point, guid);
        co_return false;
    }

    // Checked again after the wait, as the spawn point may have been destroyed meanwhile. Under a
    // live spawn point the piece gets local scale 1; otherwise it keeps the scale it was spawned
    // with.
    if (point->spawnPoint.IsAlive()) spawned->transform().SetLocalScale(platform::Vector3{1, 1, 1});

    auto* roomObject = spawned->GetComponent<RoomObject>();
    if (!roomObject) {
        Log::Error("[RoomObjectLoader] Spawned '" + spawned->name() +
                   "' has no RoomObject component. GUID: " + guid);
        // The instance came from the asset service, so it goes back through it; the point never
        // gets to refer to it.
        addressableService_->Despawn(spawned);
        MarkFailed(*point, guid);
        co_return false;
    }
    if (roomObject->InteractiveObjects.empty())
        Log::Warning("[RoomObjectLoader] RoomObject '" + roomObject->name() +
                     "' has no InteractiveObjects. May be intentional for decorative objects.");

    // Set only once the component is known to exist. Clearing the mark lets a successful retry
    // wipe an earlier failure.
    point->spawnedInstance = roomObject;
    point->loadFailed = false;
    co_return true;
}

void RoomObjectLoader::MarkFailed(RoomObjectPointData& point, const std::string& guid) {
    point.loadFailed = true;
    failedAssets_.push_back(guid);
}

// Points without a live instance are passed over and keep their loadFailed mark. Resetting the
// reference makes a second call for the same areas do nothing.
void RoomObjectLoader::UnloadRoomObjects(const std::vector<AreaObject*>& areaObjects) {
    for (AreaObject* areaObject : areaObjects) {
        if (!areaObject) continue;
        for (const auto& point : areaObject->RoomObjectPoints) {
            if (!point) continue;
            RoomObject* instance = point->spawnedInstance.Get();
            if (!instance) continue;
            addressableService_->Despawn(&instance->gameObject());
            point->spawnedInstance.Reset();
            point->loadFailed = false;
        }
    }
}

// Gathers the valid references of the areas; an asset used at two points is listed twice. Scope id
// "3" becomes "RoomObjects_3". Without any reference no scope is opened.
Task<> RoomObjectLoader::PreloadAsync(std::string scopeId, std::vector<AreaObject*> areaObjects) {
    std::string fullScopeId = ScopePrefix + scopeId;
    std::vector<core::AssetReference> references;
    for (AreaObject* areaObject : areaObjects) {
        if (!areaObject) continue;
        for (const auto& point : areaObject->RoomObjectPoints)
            if (point && point->roomObjectReference && point->roomObjectReference->RuntimeKeyIsValid())
                references.push_back(*point->roomObjectReference);
    }
    if (references.empty()) co_return;
    // Recorded before the wait, so that UnloadScope or Dispose can release the scope while its
    // preload is still running.
    activeScopes_.insert(fullScopeId);
    Task<> preload = addressableService_->PreloadScopeAsync(fullScopeId, std::move(references));
    co_await preload;
}

void RoomObjectLoader::UnloadScope(const std::string& scopeId) {
    std::string fullScopeId = ScopePrefix + scopeId;
    // Only scopes recorded by PreloadAsync are passed on; an unknown id or a second call ends
    // here.
    if (activeScopes_.erase(fullScopeId) == 0) return;
    addressableService_->UnloadScope(fullScopeId);
}

void RoomObjectLoader::Dispose() {
    // Moved to a local first, so the loop does not depend on the member while the service is
    // called. A moved-from set has unspecified content, hence the clear.
    std::set<std::string> scopes = std::move(activeScopes_);
    activeScopes_.clear();
    for (const auto& scope : scopes) addressableService_->UnloadScope(scope);
    failedAssets_.clear();
}

}  // namespace hw::house
