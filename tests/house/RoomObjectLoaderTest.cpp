/*
 * Loads room objects for the points of several areas through a fake asset service and checks how
 * each point's outcome is counted, marked, logged and cleaned up. The fake does what a per-GUID
 * table tells it and records its calls, and its spawns wait a frame, so Load() has to pump the
 * frame loop until the task ends. Results show up in three places that are checked against each
 * other: the returned counts, the state of the shared point data, and the loader's list of failed
 * assets, which lasts across calls until Dispose(). Preload scopes are tracked separately from
 * spawning.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "house/areas/AreaObject.h"
#include "house/rooms/RoomObject.h"
#include "house/rooms/RoomObjectLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"

namespace hw::core {
namespace {

using house::AreaObject;
using house::RoomObjectPointData;
using platform::GameObject;
using platform::Task;
using platform::Vector3;

// What the fake service does for a GUID: spawn a room object with or without interactive parts, spawn a
// plain object, yield nothing, or throw.
enum class Outcome { Furniture, Decoration, Plain, Nothing, Throws };

class FakeAddressableService final : public IAddressableService {
  public:
    // Looked up with operator[], so a GUID that a test leaves out is added as the first enumerator
    // and spawns furniture.
    std::map<std::string, Outcome> outcomes;
    std::vector<std::string> calls;
    std::vector<GameObject*> despawned;
    std::vector<std::pair<std::string, std::vector<AssetReference>>> preloads;
    std::vector<std::string> unloaded;

    // Finishes without suspending, so a test can look at preloads right after Start() without
    // running a frame.
    Task<> PreloadScopeAsync(std::string scopeId, std::vector<AssetReference> assets) override {
        preloads.emplace_back(std::move(scopeId), std::move(assets));
        co_return;
    }
    void UnloadScope(const std::string& scopeId) override { unloaded.push_back(scopeId); }

    Task<GameObject*> SpawnAsync(AssetReference assetRef, platform::WeakRef<platform::Transform> parent,
                                 platform::CancellationToken cancellation, std::string) override {
        // Recorded before the wait, so a spawn that is cancelled or throws later still counts as a
        // call.
        calls.push_back(assetRef.AssetGUID());
        co_await platform::NextFrame(cancellation);  // throws when cancelled meanwhile
        Outcome outcome = outcomes[assetRef.AssetGUID()];
        if (outcome == Outcome::Throws) throw std::runtime_error("bundle corrupt");
        if (outcome == Outcome::Nothing) co_return nullptr;
        auto& obj = GameObject::Create("Spawned_" + assetRef.AssetGUID(), parent.Get());
        // A scale other than 1 makes the loader's reset to 1 visible on the spawned instance.
        obj.transform().SetLocalScale(Vector3{2, 2, 2});
        if (outcome != Outcome::Plain) {
            auto& room = obj.AddComponent<house::RoomObject>();
            // Both kinds get a RoomObject; only furniture also gets an interactive part, and its
            // absence is what triggers the message about decorative objects.
            if (outcome == Outcome::Furniture)
                room.InteractiveObjects.push_back(&obj.AddComponent<house::InteractiveObject>());
        }
        co_return &obj;
    }
    // Only notes the pointer and destroys nothing, so tests can still read the object's name
    // afterwards.
    void Despawn(GameObject* instance) override { despawned.push_back(instance); }
};

class RoomObjectLoaderTest : public ::testing::Test {
  protected:
    AreaObject& MakeArea(const std::string& name) {
        return GameObject::Create(name).AddComponent<AreaObject>();
    }
    // The point is shared between the area and the test, so what the loader writes to it can be
    // read through the returned pointer. Without a spawn point the entry is invalid although its
    // reference is set.
    std::shared_ptr<RoomObjectPointData> AddPoint(AreaObject& area, const std::string& guid,
                                                  bool withSpawnPoint = true) {
        auto point = std::make_shared<RoomObjectPointData>();
        if (withSpawnPoint)
            point->spawnPoint = &GameObject::Create("Point_" + guid, &area.transform()).transform();
        point->roomObjectReference = AssetReference(guid);
        area.RoomObjectPoints.push_back(point);
        return point;
    }
    house::RoomObjectLoader::LoadResult Load(std::vector<AreaObject*> areas,
                                             platform::CancellationToken ct = {}) {
        Task<house::RoomObjectLoader::LoadResult> task = loader_.LoadAndSpawnAsync(std::move(areas), ct);
        task.Start();
        // Spawns resume on a later frame, so the loop must run for the task to finish; the limit
        // of 1.0 keeps a stuck load from hanging the test.
        loop_.RunUntil([&] { return task.IsCompleted(); }, 1.0);
        return task.GetResult();
    }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    std::shared_ptr<FakeAddressableService> service_ = std::make_shared<FakeAddressableService>();
    // Must stay declared after service_: members are initialised in declaration order, and this
    // initialiser reads service_.
    house::RoomObjectLoader loader_{service_};
};

TEST_F(RoomObjectLoaderTest, NoAreasMeansNothingToDo) {
    auto result = Load({});
    EXPECT_EQ(result.Total(), 0);
    // Zero points count as full success, because nothing failed.
    EXPECT_TRUE(result.IsFullSuccess());
    EXPECT_EQ(Load({nullptr, &MakeArea("Empty")}).Total(), 0);
    EXPECT_TRUE(service_->calls.empty());
}

TEST_F(RoomObjectLoaderTest, EachPointIsCountedAndMarkedOnItsOwn) {
    service_->outcomes = {{"sofa", Outcome::Furniture},
                          {"vase", Outcome::Decoration},
                          {"box", Outcome::Plain},
                          {"void", Outcome::Nothing},
                          {"bad", Outcome::Throws}};
    AreaObject& area = MakeArea("Kitchen");
    auto sofa = AddPoint(area, "sofa");
    // A null entry is skipped, not failed. The area holds eight entries: sofa and vase succeed;
    // box, lamp, void, bad and the point without a reference fail; this one is skipped.
    area.RoomObjectPoints.push_back(nullptr);
    auto vase = AddPoint(area, "vase");
    auto box = AddPoint(area, "box");
    auto noPoint = AddPoint(area, "lamp", false);
    auto voidPoint = AddPoint(area, "void");
    auto bad = AddPoint(area, "bad");
    auto noRef = std::make_shared<RoomObjectPointData>();
    // The opposite of the lamp: a valid place to spawn at, but no reference to load.
    noRef->spawnPoint = &area.transform();
    area.RoomObjectPoints.push_back(noRef);

    auto result = Load({&area});
    EXPECT_EQ(result.ToString(), "LoadResult(succeeded=2, failed=5, skipped=1)");
    EXPECT_FALSE(result.IsFullSuccess());
    // These are sofa, vase, box, void and bad.
    EXPECT_EQ(service_->calls.size(), 5u);  // invalid points never reach the service

    ASSERT_TRUE(sofa->spawnedInstance.IsAlive());
    EXPECT_FALSE(sofa->loadFailed);
    EXPECT_EQ(sofa->spawnedInstance->transform().parent(), sofa->spawnPoint.Get());
    // The fake spawned it at scale 2, so the loader must have reset it.
    EXPECT_EQ(sofa->spawnedInstance->transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(vase->spawnedInstance.IsAlive());
    EXPECT_TRUE(
        log_.ContainsExactly("[RoomObjectLoader] RoomObject 'Spawned_vase' has no InteractiveObjects. May be "
                             "intentional for decorative objects."));

    for (const auto& failed : {box, noPoint, voidPoint, bad, noRef}) {
        EXPECT_TRUE(failed->loadFailed);
        EXPECT_FALSE(failed->spawnedInstance.IsAlive());
    }
    // Only the box produced an object that could not be used, so it alone has to be handed back;
    // the other failures left no instance behind.
    ASSERT_EQ(service_->despawned.size(), 1u);
    EXPECT_EQ(service_->despawned[0]->name(), "Spawned_box");

    EXPECT_TRUE(log_.ContainsExactly(
        "[RoomObjectLoader] Invalid PointData in 'Kitchen': spawnPoint=False ref=True refValid=True"));
    // With no reference there is no validity to report, so the text after "refValid=" stays blank.
    EXPECT_TRUE(log_.ContainsExactly(
        "[RoomObjectLoader] Invalid PointData in 'Kitchen': spawnPoint=True ref=False refValid="));
    EXPECT_TRUE(log_.ContainsExactly(
        "[RoomObjectLoader] Spawned 'Spawned_box' has no RoomObject component. GUID: box"));
    EXPECT_TRUE(log_.ContainsExactly("[RoomObjectLoader] SpawnAsync returned null for GUID: void"));
    EXPECT_TRUE(log_.ContainsExactly("[RoomObjectLoader] Exception for GUID 'bad': bundle corrupt"));
    // Lists the GUIDs whose spawn was tried and failed. The two invalid points count among the
    // five failures but are not named, so the list is shorter than the count. The 8 in the log
    // line is the total, including the skipped entry.
    EXPECT_EQ(loader_.FailedAssets(), (std::vector<std::string>{"box", "void", "bad"}));
    EXPECT_TRUE(log_.ContainsExactly("[RoomObjectLoader] 5/8 failed. Assets: box, void, bad"));
}

TEST_F(RoomObjectLoaderTest, TheErrorLineNamesFailuresOfEarlierCallsUntilDisposed) {
    service_->outcomes = {
        {"void", Outcome::Nothing}, {"gone", Outcome::Nothing}, {"sofa", Outcome::Furniture}};
    AreaObject& first = MakeArea("First");
    AddPoint(first, "void");
    Load({&first});
    AreaObject& second = MakeArea("Second");
    AddPoint(second, "gone");
    AddPoint(second, "sofa");
    Load({&second});
    // The counts belong to this call (one of two points), while the names build up over calls, so
    // "void" from the first area still appears.
    EXPECT_TRUE(log_.ContainsExactly("[RoomObjectLoader] 1/2 failed. Assets: void, gone"));

    loader_.Dispose();
    EXPECT_FALSE(loader_.HasFailures());
}

TEST_F(RoomObjectLoaderTest, CancelledSpawnsFailQuietly) {
    service_->outcomes = {{"sofa", Outcome::Furniture}};
    AreaObject& area = MakeArea("Hall");
    auto during = AddPoint(area, "sofa");
    platform::CancellationTokenSource cancel;
    Task<house::RoomObjectLoader::LoadResult> task = loader_.LoadAndSpawnAsync({&area}, cancel.Token());
    task.Start();
    // By now the spawn is waiting for its next frame, so the cancellation reaches it halfway
    // through.
    cancel.Cancel();
    loop_.RunUntil([&] { return task.IsCompleted(); }, 1.0);
    ASSERT_TRUE(task.IsCompleted());
    // A cancelled spawn adds to the failed count, but it neither marks the point nor enters the
    // list of failed assets. That is why the log line ends without names.
    EXPECT_EQ(task.GetResult().failed, 1);

    // Loads the same point again, so the checks on it below cover both kinds of cancellation.
    auto before = Load({&area}, cancel.Token());  // cancelled before it starts
    EXPECT_EQ(before.failed, 1);
    EXPECT_FALSE(during->loadFailed);
    EXPECT_FALSE(loader_.HasFailures());
    EXPECT_TRUE(log_.ContainsExactly("[RoomObjectLoader] 1/1 failed. Assets: "));
    EXPECT_FALSE(log_.Contains("Exception"));
}

TEST_F(RoomObjectLoaderTest, UnloadDespawnsAndClearsEachSpawnedPoint) {
    service_->outcomes = {{"sofa", Outcome::Furniture}, {"void", Outcome::Nothing}};
    AreaObject& area = MakeArea("Den");
    auto sofa = AddPoint(area, "sofa");
    auto voidPoint = AddPoint(area, "void");
    Load({&area});
    // Taken before the unload, which clears spawnedInstance.
    GameObject* spawned = &sofa->spawnedInstance->gameObject();
    // Set by hand, since a successful load leaves it false and the reset would not show.
    sofa->loadFailed = true;

    loader_.UnloadRoomObjects({nullptr, &area});
    EXPECT_EQ(service_->despawned, std::vector<GameObject*>{spawned});
    EXPECT_FALSE(sofa->spawnedInstance.IsAlive());
    EXPECT_FALSE(sofa->loadFailed);
    EXPECT_TRUE(voidPoint->loadFailed);  // had no instance: untouched
}

TEST_F(RoomObjectLoaderTest, PreloadScopesArePrefixedAndUnloadedOnce) {
    AreaObject& area = MakeArea("Bath");
    AddPoint(area, "tub");
    AddPoint(area, "tub");
    AddPoint(area, "");
    area.RoomObjectPoints.push_back(nullptr);
    AreaObject& empty = MakeArea("Empty");

    // Neither area offers anything to load, so no scope is opened, and the service sees just the
    // preload for "Bath".
    Task<> none = loader_.PreloadAsync("x", {&empty, nullptr});
    none.Start();
    Task<> preload = loader_.PreloadAsync("Bath", {&area});
    preload.Start();
    ASSERT_EQ(service_->preloads.size(), 1u);
    EXPECT_EQ(service_->preloads[0].first, "RoomObjects_Bath");
    // Duplicates are passed on as they are: both "tub" points appear.
    EXPECT_EQ(service_->preloads[0].second,
              (std::vector<AssetReference>{AssetReference("tub"), AssetReference("tub")}));

    // This scope was not opened and the second "Bath" is already closed, so of these three calls
    // one reaches the service.
    loader_.UnloadScope("x");
    loader_.UnloadScope("Bath");
    loader_.UnloadScope("Bath");
    EXPECT_EQ(service_->unloaded, std::vector<std::string>{"RoomObjects_Bath"});

    // A closed scope can be opened again. Dispose() then closes what is still open, and a second
    // Dispose() finds nothing left to close.
    Task<> again = loader_.PreloadAsync("Bath", {&area});
    again.Start();
    loader_.Dispose();
    EXPECT_EQ(service_->unloaded, (std::vector<std::string>{"RoomObjects_Bath", "RoomObjects_Bath"}));
    loader_.Dispose();
    EXPECT_EQ(service_->unloaded.size(), 2u);
}

}  // namespace
}  // namespace hw::core
