/*
 * Checks how a house gets from a configured template key to a live object in the scene.
 * HouseService loads and holds one inactive template per index, HousesContainer copies the
 * template of the current house into the scene, then tells its waiters and subscribers. Loading is
 * asynchronous, so the tests start a task and turn a frame loop until it ends. The fixture uses
 * small fake templates and counts their builds; the last test runs the authored first house
 * through the same path and inspects its rooms, floor and boxes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "core/utils/DeviceTierDetector.h"
#include "house/House.h"
#include "house/HouseService.h"
#include "house/HouseTemplates.h"
#include "house/HousesContainer.h"
#include "house/areas/Area.h"
#include "house/areas/AreasController.h"
#include "house/settings/HouseConfig.h"
#include "house/settings/PeopleHousePointsContainer.h"
#include "platform/engine/AssetService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::house {
namespace {

using platform::GameObject;
using platform::Preferences;
using platform::Task;
using platform::TemplateRegistry;

// House templates that count their builds: "TestHouse" (a house with two decoration lists), "NotAHouse"
// (no House component) and "BrokenHouse" (its builder throws). House 2 is the test house; house 3 has no
// reference; house 4 is not a house and house 5 is broken.
class HouseLoadingTest : public ::testing::Test {
  protected:
    // The "TestHouse" builder captures this fixture to count builds, so its entry in the global
    // registry must not outlive the fixture.
    HouseLoadingTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        core::HouseIndexContainer::ResetForTests();
        TemplateRegistry::Global().Register("TestHouse", [this](GameObject& root, const nlohmann::json*) {
            ++builds_;
            House& house = root.AddComponent<House>();
            // The null entry in the list checks that hiding objects copes with an empty slot.
            house.ultralowDeviceObjectsToHide = {&GameObject::Create("UltraLow", &root.transform()), nullptr};
            house.lowDeviceObjectsToHide = {&GameObject::Create("Low", &root.transform())};
        });
        TemplateRegistry::Global().Register("NotAHouse", [](GameObject&, const nlohmann::json*) {});
        TemplateRegistry::Global().Register(
            "BrokenHouse", [](GameObject&, const nlohmann::json*) { throw std::runtime_error("broken"); });
        auto config = std::make_shared<HouseConfig>();
        config->houseReferences = {"", "", "TestHouse", "", "NotAHouse", "BrokenHouse"};
        service_ = std::make_shared<HouseService>(config);
    }
    // The service lets go of its loaded templates before their keys leave the registry. Everything
    // process-wide is then put back, including the device tier that one of the tests changes, so
    // the next test starts from the same state.
    ~HouseLoadingTest() override {
        service_.reset();
        for (const char* key : {"TestHouse", "NotAHouse", "BrokenHouse"})
            TemplateRegistry::Global().Unregister(key);
        platform::SceneManager::Reset();
        core::HouseIndexContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
        core::DeviceTierDetector::SetCurrentTier(core::DeviceTier::UltraLow);
    }

    // Starts the task and turns frames until it completes or the limit of 2.0 runs out. The
    // assertion ends only this helper, not the calling test, so a test that needs the result still
    // checks it itself.
    void Run(Task<> task) {
        task.Start();
        loop_.RunUntil([&] { return task.IsCompleted(); }, 2.0);
        ASSERT_TRUE(task.IsCompleted());
    }
    void Load(int index) { Run(service_->LoadHouseAssetAsync(index)); }
    // InstantiateHouse takes its house from the index container, so this has to come before it.
    void StartIn(int houseIndex) { core::HouseIndexContainer::Instance().SetHouseIndex(houseIndex); }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    int builds_ = 0;
    std::shared_ptr<HouseService> service_;
};

TEST_F(HouseLoadingTest, LoadsOnceUntilUnloaded) {
    Load(2);
    // The template is still held, so the second load finishes without calling the builder and the
    // count stays at 1.
    Load(2);
    EXPECT_EQ(builds_, 1);
    House* prefab = service_->GetLoadedPrefab(2);
    ASSERT_NE(prefab, nullptr);
    EXPECT_FALSE(prefab->gameObject().activeInHierarchy());  // a loaded template never runs

    service_->UnloadHouse(2);
    EXPECT_EQ(service_->GetLoadedPrefab(2), nullptr);
    service_->UnloadHouse(2);  // nothing held: nothing happens
    service_->UnloadHouse(0);
    Load(2);
    EXPECT_EQ(builds_, 2);
    EXPECT_NE(service_->GetLoadedPrefab(2), nullptr);
}

TEST_F(HouseLoadingTest, OverlappingLoadsOfOneHouseBuildItOnce) {
    Task<> first = service_->LoadHouseAssetAsync(2);
    Task<> second = service_->LoadHouseAssetAsync(2);
    // Both tasks are started before any frame runs, so the second request comes in without waiting
    // for the first to be finished. They must share one build.
    first.Start();
    second.Start();
    loop_.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 2.0);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(builds_, 1);
    EXPECT_NE(service_->GetLoadedPrefab(2), nullptr);
}

TEST_F(HouseLoadingTest, FailedLoadsCacheNothing) {
    Load(3);
    EXPECT_TRUE(log_.ContainsExactly("[HouseService] Reference for index 3 is null"));
    // Index 9 lies outside the six configured entries and is reported in the same words as the
    // empty entry 3.
    Load(9);
    EXPECT_TRUE(log_.ContainsExactly("[HouseService] Reference for index 9 is null"));
    // House 4 builds but has no House component, and the builder of house 5 throws. Both tasks
    // still complete, so neither failure leaves the loader, and no prefab is held afterwards.
    Load(4);
    Load(5);
    for (int index : {3, 4, 5, 9}) EXPECT_EQ(service_->GetLoadedPrefab(index), nullptr) << index;
    EXPECT_EQ(service_->LoadedKey(4), "");
}

TEST_F(HouseLoadingTest, DisposeReleasesEveryHouse) {
    Load(2);
    service_->Dispose();
    EXPECT_EQ(service_->GetLoadedPrefab(2), nullptr);
    EXPECT_TRUE(log_.ContainsExactly("[HouseService] Disposed and memory cleared."));
    // Disposing empties the service but does not end its use: the next load builds the template
    // again, which makes two builds.
    Load(2);
    EXPECT_EQ(builds_, 2);
}

TEST_F(HouseLoadingTest, InstantiateBuildsTheCurrentHouseAndAnnouncesItOnce) {
    StartIn(2);
    Load(2);
    HousesContainer houses(service_, nullptr, nullptr);
    EXPECT_EQ(HousesContainer::Instance(), &houses);
    EXPECT_EQ(HousesContainer::Service(), service_.get());
    int early = 0, announced = 0;
    // The two ways to listen differ: a handler on OnHouseLoaded stays and hears each later house,
    // while a WaitLoadHouse callback runs once and is then dropped.
    houses.OnHouseLoaded().Add([&] { ++announced; });
    houses.WaitLoadHouse([&] { ++early; });

    Run(houses.InstantiateHouse());
    House* house = houses.CurrentHouse();
    ASSERT_NE(house, nullptr);
    EXPECT_NE(house, service_->GetLoadedPrefab(2));  // a live copy, not the template
    EXPECT_TRUE(house->gameObject().activeInHierarchy());
    EXPECT_EQ(early, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(houses.GetHousePrefab(2), service_->GetLoadedPrefab(2));

    int late = 0;
    houses.WaitLoadHouse([&] { ++late; });  // the house is there: at once, nothing subscribed
    EXPECT_EQ(late, 1);
    // The one handler left is the counter added to OnHouseLoaded; the early waiter has been
    // removed and the late one was never added.
    EXPECT_EQ(houses.OnHouseLoaded().Count(), 1u);

    Run(houses.InstantiateHouse());  // a second scene: the waiter of the first is gone
    EXPECT_EQ(early, 1);
    EXPECT_EQ(announced, 2);
}

TEST_F(HouseLoadingTest, AHouseThePipelineDidNotLoadIsLoadedOnEntry) {
    StartIn(2);
    HousesContainer houses(service_, nullptr, nullptr);
    // Nothing was loaded beforehand, so InstantiateHouse has to load the template itself before it
    // can copy it.
    Run(houses.InstantiateHouse());
    EXPECT_NE(houses.CurrentHouse(), nullptr);
    EXPECT_EQ(builds_, 2);  // the template, then the live house
}

TEST_F(HouseLoadingTest, AHouseThatCannotLoadIsReportedAndNeverAnnounced) {
    StartIn(3);
    HousesContainer houses(service_, nullptr, nullptr);
    int called = 0;
    // The waiter is registered before the failing attempt, so a count of 0 shows that a failed
    // entry does not release it.
    houses.WaitLoadHouse([&] { ++called; });
    Run(houses.InstantiateHouse());
    EXPECT_EQ(houses.CurrentHouse(), nullptr);
    EXPECT_TRUE(log_.ContainsExactly("[HousesContainer] Critical: House 3 was not preloaded."));
    EXPECT_EQ(called, 0);
}

TEST_F(HouseLoadingTest, WaitHouseAsyncEndsOnceTheHouseExists) {
    StartIn(2);
    HousesContainer houses(service_, nullptr, nullptr);
    Task<House*> wait = houses.WaitHouseAsync();
    wait.Start();
    // Frames alone must not end the wait; it needs a house.
    loop_.RunFrames(3);
    EXPECT_FALSE(wait.IsCompleted());
    Run(houses.InstantiateHouse());
    // The waiting task may see the house only when it next resumes, so it gets two more frames.
    loop_.RunFrames(2);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.GetResult(), houses.CurrentHouse());
}

// Exactly one decoration list is switched off, by the device tier; a house without camera bounds logs it.
TEST_F(HouseLoadingTest, DeviceTierHidesOnlyItsOwnList) {
    struct Case {
        core::DeviceTier tier;
        bool ultraLowShown;
        bool lowShown;
    };
    StartIn(2);
    for (Case c : {Case{core::DeviceTier::UltraLow, false, true}, Case{core::DeviceTier::Low, true, false},
                   Case{core::DeviceTier::Medium, true, true}, Case{core::DeviceTier::High, true, true}}) {
        // The tier is set before the house is created, since the lists are switched as the house
        // comes up.
        core::DeviceTierDetector::SetCurrentTier(c.tier);
        HousesContainer houses(service_, nullptr, nullptr);
        Run(houses.InstantiateHouse());
        House* house = houses.CurrentHouse();
        ASSERT_NE(house, nullptr);
        // Slot 0 holds the real object; slot 1 of the ultra-low list is null and must not be
        // dereferenced.
        EXPECT_EQ(house->ultralowDeviceObjectsToHide[0]->activeSelf(), c.ultraLowShown);
        EXPECT_EQ(house->lowDeviceObjectsToHide[0]->activeSelf(), c.lowShown);
        EXPECT_TRUE(
            log_.ContainsExactly("House: cameraBoundsCollider отсутствует — границы камеры не настроены."));
        // The live copy is removed after each round, while the service keeps the template for the
        // next tier.
        GameObject::Destroy(&house->gameObject());
    }
}

// The authored first house, from the content's house configuration to its rooms at their first stage.
TEST(FirstHouseTemplateTest, LoadsAndBuildsEveryRoom) {
    Preferences::SetCurrent(Preferences::CreateInMemory());
    core::HouseIndexContainer::ResetForTests();
    platform::FrameLoop loop;
    platform::ScopedLogCapture log;
    platform::AssetService assets;
    // Registration comes before the load, because the service finds a house by looking up its key
    // in this registry.
    RegisterHouseTemplates(TemplateRegistry::Global(), assets);
    auto service = std::make_shared<HouseService>(HouseConfig::Load());
    {
        HousesContainer houses(service, nullptr, nullptr);
        Task<> enter = houses.InstantiateHouse();
        enter.Start();
        loop.RunUntil([&] { return enter.IsCompleted(); }, 5.0);
        ASSERT_TRUE(enter.IsCompleted());
        House* house = houses.CurrentHouse();
        ASSERT_NE(house, nullptr);
        // The authored house has camera bounds, so the message that the bare test house causes
        // must be absent.
        EXPECT_FALSE(log.Contains("cameraBoundsCollider"));
        ASSERT_NE(house->AreasController(), nullptr);
        // The store is empty, so the current house is 0 and the first layout is the one to compare
        // with. Its room count must match the live areas and the area types alike.
        const std::size_t rooms = HouseLayouts().front().rooms.size();
        EXPECT_EQ(house->AreasController()->Areas().size(), rooms);
        ASSERT_NE(house->AreasController()->AreasContainer(), nullptr);
        EXPECT_EQ(house->AreasController()->AreasContainer()->GetAllAreaTypes().size(), rooms);
        ASSERT_NE(house->PeopleHousePointsContainer(), nullptr);
        EXPECT_EQ(house->PeopleHousePointsContainer()->PeopleSpawnPoints.size(), 4u);
        EXPECT_NE(house->PetHouseActionsContainer(), nullptr);
        EXPECT_NE(house->FurnitureZoomPoint(), nullptr);
        for (const AreaGroup& group : house->AreasController()->AreasContainer()->AreaGroups()) {
            ASSERT_NE(group.AreaPrefab(), nullptr) << group.newAreaPrefab;
            // Each area needs at least two stages, so a room has something beyond its first stage.
            EXPECT_GE(group.AreaPrefab()->StagesCount(), 2);
        }
        // Every room's middle is floor a tap lands on and people walk on, while the house stands.
        loop.RunFrames(1);
        for (const HouseLayoutRoom& room : HouseLayouts().front().rooms) {
            // A room's position is its corner, so half the size is added on x and z while y stays
            // at floor height. A room at (2, 0, 4) that is 6 wide and 8 deep has its middle at (5,
            // 0, 8), which is then turned into world space.
            const platform::Vector3 middle = house->transform().TransformPoint(
                {room.position.x + room.size.x / 2, room.position.y, room.position.z + room.size.z / 2});
            // The ray starts 5 above the floor and reaches 10 down, so it ends 5 below it. The
            // first hit must be at floor height, so a collider standing over the middle of the
            // room would fail the check.
            auto hit = platform::Physics::Raycast(
                platform::Ray(middle + platform::Vector3{0, 5, 0}, {0, -1, 0}), 10);
            ASSERT_TRUE(hit) << room.roomGuid;
            EXPECT_NEAR(hit->point.y, middle.y, 1e-4) << room.roomGuid;
            platform::NavMeshHit onFloor;
            // The search radius is only 0.01, so walkable ground further off does not count.
            EXPECT_TRUE(platform::NavMesh::SamplePosition(middle, onFloor, 0.01f)) << room.roomGuid;
        }
        // The boxes of the stages still to buy stand on the floor, also under a piece that hangs on a wall.
        int boxes = 0;
        // A std::function is used because the lambda calls itself to walk the whole tree of
        // children.
        std::function<void(const platform::Transform&)> visit = [&](const platform::Transform& t) {
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the prefix "Boxes_".
            if (t.gameObject().name().rfind("Boxes_", 0) == 0) {
                ++boxes;
                EXPECT_NEAR(t.position().y, house->transform().position().y, 1e-4) << t.gameObject().name();
            }
            for (int i = 0; i < t.childCount(); ++i) visit(*t.GetChild(i));
        };
        visit(house->transform());
        // Without this count the height check would also pass if no boxes were found. There must
        // be more boxes than rooms, so some room has several.
        EXPECT_GT(boxes, static_cast<int>(rooms));
        // The house has to be gone at once, because the next line expects its walkable surface to
        // be removed and no frame runs in between.
        GameObject::DestroyImmediate(&house->gameObject());
        EXPECT_TRUE(platform::NavMesh::Data().empty());
    }
    // The templates were registered with the local asset service, so the held prefabs are released
    // and every house and room key is removed before that object goes out of scope.
    service.reset();
    for (const HouseLayout& layout : HouseLayouts()) {
        TemplateRegistry::Global().Unregister(HouseTemplateKey(layout.houseIndex));
        for (const HouseLayoutRoom& room : layout.rooms)
            TemplateRegistry::Global().Unregister(AreaTemplateKey(room.areaType));
    }
    platform::SceneManager::Reset();
    core::HouseIndexContainer::ResetForTests();
    Preferences::SetCurrent(nullptr);
}

}  // namespace
}  // namespace hw::house
