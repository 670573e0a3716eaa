/*
 * Checks how rooms are built from their templates, how saved levels are read back and capped, and
 * how stages are bought and priced. A fixture test writes whatever saved data it needs, then calls
 * MakeHouse, which registers the room templates and runs the controller's Initialize over them;
 * Buy drives one purchase to its end on the frame loop. Preferences, settings and the multiplier
 * source are process-wide, so SetUp installs fresh ones and TearDown clears them. The last test
 * reads saved progress through the static call alone, with no house built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "house/areas/Area.h"
#include "house/areas/AreaCostsSettings.h"
#include "house/areas/AreaSettings.h"
#include "house/areas/AreasContainer.h"
#include "house/areas/AreasController.h"
#include "house/areas/IAPAreaCostSettings.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::house {
namespace {

using platform::GameObject;
using platform::Preferences;

constexpr core::AreaType kBed = core::AreaType::H01BedRoom;
constexpr core::AreaType kStudy = core::AreaType::H01StudyRoom;
constexpr core::AreaType kKitchen = core::AreaType::H01KitchenRoom;

// A room template of n stages: one packed box that leaves at stage 1 and one unpacked piece per later stage,
// each with one placed room object; a buy point per stage.
void BuildRoom(GameObject& root, int stages) {
    Area& area = root.AddComponent<Area>();
    area.useNewTween = true;
    auto& box = GameObject::Create("Box", &root.transform()).AddComponent<AreaObject>();
    // The list grows from stage to stage and is copied into each one, so a stage names every piece
    // it shows and not just its new one. With three stages, stage 0 lists nothing, stage 1 lists
    // Piece1, and stage 2 lists Piece1 and Piece2.
    std::vector<AreaObject*> unpacked;
    for (int s = 0; s < stages; ++s) {
        AreaStage stage;
        stage.buyPoint = &GameObject::Create("Buy" + std::to_string(s), &root.transform()).transform();
        if (s == 0) stage.packedAreaObjects = {&box};
        if (s > 0) {
            auto& piece =
                GameObject::Create("Piece" + std::to_string(s), &root.transform()).AddComponent<AreaObject>();
            piece.RoomObjects.push_back(
                &GameObject::Create("Furniture", &piece.transform()).AddComponent<RoomObject>());
            unpacked.push_back(&piece);
        }
        stage.unpackedAreaObjects = unpacked;
        area.areasStages.push_back(stage);
    }
}

class AreasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        auto timing = std::make_shared<AreaSettings>();
        // Short waves let a purchase finish well inside the five seconds that Buy allows it.
        timing->FurnitureRemoveDuration = 0.2f;
        timing->FurnitureSpawnDuration = 0.2f;
        AreaSettings::SetInstanceForTests(timing);
        auto container = std::make_shared<SettingsContainer>();
        auto house = std::make_shared<HouseSettings>();
        auto costs = std::make_shared<AreaCostsSettings>();
        // Prices are indexed by stage: the bedroom's stage 1 costs 1250, the study's stages 1 and
        // 2 cost 15 and 25. Index 0 is the stage a room starts at, so it is free. The kitchen has
        // no row.
        costs->houseAreasCostData.areasCostData = {{kBed, {0, 1250, 1250, 1250}}, {kStudy, {0, 15, 25}}};
        house->areaCostsSettings.Set(costs);
        container->houseSettings.emplace_back(house);
        SettingsContainer::SetInstanceForTests(container);
        IAPAreaCostSettings::SetInstanceForTests(nullptr);
    }
    // The house goes first, while the settings and preferences it was built with are still in
    // place. The multiplier source must be cleared because a test may have set it to a lambda that
    // refers to its own local variable.
    void TearDown() override {
        if (root_) GameObject::DestroyImmediate(root_);
        AreasController::RoomCostMultiplierSource = nullptr;
        SettingsContainer::ResetForTests();
        AreaSettings::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // A house whose order is the given rooms with their stage counts; built at the saved stages.
    AreasController& MakeHouse(const std::vector<std::pair<core::AreaType, int>>& rooms) {
        // The template registry is global and outlives a test, so a running number keeps the room
        // keys distinct across all the houses built in one process.
        static int next = 0;
        root_ = &GameObject::Create("House");
        auto& controller = root_->AddComponent<AreasController>();
        auto catalogue = std::make_shared<AreasContainer>();
        for (const auto& [type, stages] : rooms) {
            std::string key = "TestRoom_" + std::to_string(next++);
            // The builder runs later, when the room is instantiated, so it needs its own copy of
            // the count; before C++20 a lambda cannot capture a structured binding directly.
            int n = stages;
            platform::TemplateRegistry::Global().Register(
                key, [n](GameObject& r, const nlohmann::json*) { BuildRoom(r, n); });
            AreaGroup group;
            group.areaType = type;
            group.newAreaPrefab = key;
            catalogue->areaGroups.push_back(group);
            controller.areaLocationsData.push_back(
                {type, &GameObject::Create("Root", &root_->transform()).transform(), nullptr});
        }
        controller.areasContainer = catalogue;
        // Initialization may take several frames, so the loop is run until the task reports its
        // end; only then are the rooms and their progress ready to be looked at.
        platform::Task<> init = controller.Initialize(nullptr);
        init.Start();
        loop_.RunUntil([&] { return init.IsCompleted(); }, 1.0);
        return controller;
    }

    // Buys one stage and, when a list is given, records the order of events. The listeners are
    // added before UnlockArea because the start event fires inside that call, and removed at the
    // end because they hold references to this call's locals.
    void Buy(AreasController& controller, core::AreaType type, std::vector<std::string>* events = nullptr) {
        bool done = false;
        auto start = controller.AddOnStartOpenArea([&](core::AreaType t) {
            if (events) events->push_back("start " + std::string(EnumName(t)));
        });
        auto open = controller.AddOnOpenArea([&](core::AreaType t) {
            if (events) events->push_back("open " + std::string(EnumName(t)));
        });
        controller.UnlockArea(type, [&] {
            if (events) events->push_back("done");
            done = true;
        });
        // Entries after this one come from later frames, which shows that the open event waits for
        // the animation.
        if (events) events->push_back("returned");
        loop_.RunUntil([&] { return done; }, 5.0);
        controller.RemoveOnStartOpenArea(start);
        controller.RemoveOnOpenArea(open);
    }

    platform::FrameLoop loop_;
    GameObject* root_ = nullptr;
};

// With nothing saved, the first area in the house's order is the one on sale and the one behind it
// is the next locked. Building the house must not write the progress key. A type the house does
// not have is neither unlocked nor fully unlocked.
TEST_F(AreasTest, AFirstVisitStartsEveryAreaAtZeroAndSavesNothing) {
    AreasController& areas = MakeHouse({{kBed, 4}, {kStudy, 3}, {kKitchen, 5}});
    ASSERT_EQ(areas.Areas().size(), 3u);
    for (const AreaProgressData& entry : areas.Progress()) EXPECT_EQ(entry.unlockedLevel, 0);
    EXPECT_FALSE(Preferences::Current().HasKey("AreasController_0"));
    EXPECT_EQ(areas.GetAreaProgressDataToUnlock()->areaType, kBed);
    EXPECT_EQ(areas.GetNextLockedAreaProgressData()->areaType, kStudy);
    EXPECT_TRUE(areas.IsAreaUnlocked(kBed));  // the area on sale counts as unlocked
    EXPECT_FALSE(areas.IsAreaUnlocked(kStudy));
    EXPECT_FALSE(areas.IsAreaUnlocked(core::AreaType::H02BedRoom));
    EXPECT_FALSE(areas.IsAreaFullUnlocked(core::AreaType::H02BedRoom));
}

TEST_F(AreasTest, SavedLevelsAreCappedUnknownAreasDroppedAndNewOnesStartAtZero) {
    Preferences::Current().SetString(
        "AreasController_0", R"([{"areaType":1,"unlockedLevel":9},{"areaType":7,"unlockedLevel":2}])");
    AreasController& areas = MakeHouse({{kBed, 4}, {kStudy, 3}});
    // The saved level is 9, but four stages end at index 3, so the level becomes 3 and the bedroom
    // counts as complete.
    EXPECT_EQ(areas.GetAreaUnlockIndex(kBed), 3);
    EXPECT_TRUE(areas.IsAreaFullUnlocked(kBed));
    EXPECT_EQ(areas.GetAreaProgressDataToUnlock()->areaType, kStudy);
    EXPECT_FALSE(areas.GetNextLockedAreaProgressData().has_value());  // the study is the last area

    Buy(areas, kStudy);
    // The purchase writes the whole list back: the capped 3 replaces the 9, area 7 is gone, and
    // the study has moved from 0 to 1.
    EXPECT_EQ(Preferences::Current().GetString("AreasController_0"),
              R"([{"areaType":1,"unlockedLevel":3},{"areaType":2,"unlockedLevel":1}])");
}

TEST_F(AreasTest, StagesAreBoughtInOrderWithTheEventsAroundTheAnimation) {
    AreasController& areas = MakeHouse({{kBed, 2}, {kStudy, 3}});
    Area* bed = areas.Areas()[0];
    EXPECT_EQ(bed->RoomObjectsHandlers().size(), 0u);  // stage 0 shows only the packed box

    std::vector<std::string> events;
    // A room of two stages is complete after one purchase, so the sale moves on to the study,
    // which needs two.
    Buy(areas, kBed, &events);
    EXPECT_EQ(events, (std::vector<std::string>{"start H01BedRoom", "returned", "open H01BedRoom", "done"}));
    EXPECT_EQ(bed->RoomObjectsHandlers().size(), 1u);
    EXPECT_EQ(areas.GetAreaProgressDataToUnlock()->areaType, kStudy);

    Buy(areas, kStudy);
    Buy(areas, kStudy);
    EXPECT_FALSE(areas.GetAreaProgressDataToUnlock().has_value());
    EXPECT_FALSE(areas.GetNextLockedAreaProgressData().has_value());
    EXPECT_TRUE(areas.IsAreaUnlocked(kStudy));
    EXPECT_TRUE(areas.IsAreaUnlocked(kBed));
    platform::Transform* point = nullptr;
    // The study stands at level 2 of stages 0 to 2. The next stage would be 3, which does not
    // exist, so the point of stage 2 is given.
    EXPECT_TRUE(areas.TryGetAreaBuyPoint(kStudy, point));  // clamped to the last stage
    EXPECT_EQ(point->gameObject().name(), "Buy2");
}

TEST_F(AreasTest, StageListsGiveWhatLeavesAndWhatComes) {
    AreasController& areas = MakeHouse({{kBed, 3}});
    Area* bed = areas.Areas()[0];
    // What leaves at a stage is what the stage before packed and this one no longer lists; what
    // comes is what this stage lists and the one before did not. Hence stage 2 adds Piece2 alone,
    // although it also lists Piece1.
    EXPECT_TRUE(bed->GetRemovedPackedStages(0).empty());
    ASSERT_EQ(bed->GetRemovedPackedStages(1).size(), 1u);
    EXPECT_EQ(bed->GetRemovedPackedStages(1)[0]->name(), "Box");
    EXPECT_TRUE(bed->GetRemovedPackedStages(2).empty());
    ASSERT_EQ(bed->GetAddedUnPackedStages(2).size(), 1u);
    EXPECT_EQ(bed->GetAddedUnPackedStages(2)[0]->name(), "Piece2");
    EXPECT_EQ(bed->UnpackedAreaObjects().size(), 3u);  // Piece1 is listed by two stages
}

TEST_F(AreasTest, StagePricesAreFrozenOnceComputedAndOutsideAreasCostNothing) {
    float moneyMultiplier = 0.5f;
    AreasController::RoomCostMultiplierSource = [&] { return std::optional<float>(moneyMultiplier); };
    AreasController& areas = MakeHouse({{kBed, 4}, {kStudy, 3}});
    // 1250 raised by half is 1875, which becomes 1880 in steps of ten.
    EXPECT_EQ(areas.GetAreaCost(kBed, 1), 1880);
    moneyMultiplier = 0.f;
    EXPECT_EQ(areas.GetAreaCost(kBed, 1), 1880);
    // The study is first priced after the multiplier fell to 0, so its 15 is only rounded, to 20,
    // while the bedroom keeps its earlier price.
    EXPECT_EQ(areas.GetAreaCost(kStudy, 1), 20);
    EXPECT_EQ(Preferences::Current().GetString("AreasController_Costs_0"),
              R"([{"id":"H01BedRoom_1","cost":1880},{"id":"H01StudyRoom_1","cost":20}])");
    EXPECT_EQ(areas.GetAreaCost(core::AreaType::H02BedRoom, 1), 0);
    // The area outside the house got a price of 0 but no cache entry.
    EXPECT_EQ(areas.CostCache().size(), 2u);

    // Clears both the saved costs and the cache of the live controller, so the next request
    // computes again with the multiplier at 0.
    AreasController::InvalidatePersistentAndRuntimeAreaCostCaches();
    EXPECT_TRUE(areas.CostCache().empty());
    EXPECT_EQ(areas.GetAreaCost(kBed, 1), 1250);
}

TEST_F(AreasTest, TheShownPriceOfTheStageOnSaleSurvivesALostCostCache) {
    Preferences::Current().SetString("CurrentAreaCostData",
                                     R"({"areaType":1,"partStageIndex":1,"cost":999})");
    AreasController& areas = MakeHouse({{kBed, 4}});
    // The saved price is returned as it stands, without rounding, and only for the area and stage
    // it names; stage 2 falls back to the table.
    EXPECT_EQ(areas.GetAreaCost(kBed, 1), 999);
    EXPECT_EQ(areas.GetAreaCost(kBed, 2), 1250);
}

TEST_F(AreasTest, MissingStageCountIsLoggedAndZero) {
    AreasController& areas = MakeHouse({{kBed, 2}});
    platform::ScopedLogCapture log;
    EXPECT_EQ(areas.GetAreaStagesCount(kKitchen), 0);
    EXPECT_TRUE(log.ContainsExactly(
        "[AreasController] Requested stages count for missing AreaType 'H01KitchenRoom' (house index 0). "
        "Returning 0 to avoid crash."));
}

TEST(AreasProgressTest, AnyHouseReadsItsSavedKeyAgainstItsBuildableAreas) {
    Preferences::SetCurrent(Preferences::CreateInMemory());
    Preferences::Current().SetString("AreasController_3", R"([{"areaType":31,"unlockedLevel":5}])");
    std::vector<BuildableAreaCachedData> buildable = {{"", core::AreaType::H04_1_Bedroom_1, 3},
                                                      {"", core::AreaType::H04_2_MasterWC, 2}};
    // The result follows the buildable list, not the saved one: the saved 5 is capped to 2 for
    // three stages, and the area without a saved entry starts at 0. Text that cannot be parsed
    // also gives 0.
    auto progress = AreasController::GetAreasProgress(3, buildable);
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0].unlockedLevel, 2);
    EXPECT_EQ(progress[1].unlockedLevel, 0);
    Preferences::Current().SetString("AreasController_3", "not json");
    platform::ScopedLogCapture log;
    EXPECT_EQ(AreasController::GetAreasProgress(3, buildable)[0].unlockedLevel, 0);
    Preferences::SetCurrent(nullptr);
}

}  // namespace
}  // namespace hw::house
