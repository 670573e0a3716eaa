/*
 * Checks the game's JSON content for consistency, so that a name or number in one file has its
 * counterpart in the others. Read() gives raw JSON from kContent, Settings() gives the typed
 * settings of one house, and FurnitureOfTheHouses() instantiates the furniture to learn what it
 * really offers. The tests compare these sources house by house: assets, day plans, rooms, goals
 * with trophy roads, house events, event graphs, jobs and texts. The fixture resets the
 * process-wide SettingsContainer before and after each test. Most checks are EXPECTs with a
 * message naming the house or file, so one run lists many mistakes; ASSERTs stand where later
 * lines would index or dereference what is missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/model/AreaType.h"
#include "core/progression/GoalsDataContainer.h"
#include "core/progression/HouseTrophyRoadSettings.h"
#include "core/progression/TrophyRoadRewardPayloads.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "events/EventNodeRegistry.h"
#include "events/GraphRewardsGroup.h"
#include "house/HouseTemplates.h"
#include "house/areas/AreaCostsSettings.h"
#include "house/customize/CustomizeHousesRegistrySO.h"
#include "house/customize/HouseFurnitureContainerSO.h"
#include "house/customize/ModelsContainerSO.h"
#include "house/customize/RoomObjectContainerSO.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "life/DayDataCategoriesContainer.h"
#include "life/house_events/GhostSettings.h"
#include "life/house_events/InteractiveActionsLoopContainer.h"
#include "life/house_events/NeedsActionSettings.h"
#include "life/house_events/SituationInteractiveObject.h"
#include "life/house_events/SituationUses.h"
#include "life/house_events/SituationsSettings.h"
#include "people/person/FurnitureLiveActions.h"
#include "people/person/PersonAnimationAction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/graph/GraphLoader.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Json.h"
#include "work/tasks/WorkTasksContainer.h"

using namespace hw;

namespace {

namespace fs = std::filesystem;

// HW_CONTENT_DIR is a macro the build must define. The tests read from its subfolders settings,
// graphs and localization.
const fs::path kContent = HW_CONTENT_DIR;
// Houses count from 0 to 5 here. The number sizes the furniture list and bounds the loops over
// houses, so a new house needs it raised and HouseFeature's table extended.
constexpr int kHouses = 6;
// Each locale is a folder name under localization. A language added here has every collected text
// checked in its tables.
const std::vector<std::string> kLocales = {"en", "de"};

// A file that cannot be opened gives a null value, and text that is not JSON gives a discarded
// value instead of an exception. Neither is an object, so a caller can catch both cases with one
// is_object() test.
nlohmann::json Read(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
}

// The house index runs from 0. The pointer belongs to the container, so it must not be kept across
// the fixture's reset.
const house::HouseSettings* Settings(int house) {
    return house::SettingsContainer::Instance().GetSettings(house);
}

// The feature a trophy-road tier unlocks; None for any other reward.
core::TrophyRoadUnlockFeatureType FeatureOf(const core::TrophyRoadRewardItem& point) {
    // The cast gives null both for another kind of payload and for no payload at all, so either
    // case ends as None.
    auto* unlock = dynamic_cast<const core::FeatureUnlockRewardPayload*>(point.Payload(false));
    return unlock ? unlock->featureType : core::TrophyRoadUnlockFeatureType::None;
}

// The feature that opens house h (1..5); the last house's road ends with the next number, which opens
// nothing.
core::TrophyRoadUnlockFeatureType HouseFeature(int house) {
    using F = core::TrophyRoadUnlockFeatureType;
    // The index counts houses from 0 while the feature names count from 1, so HouseFeature(1) is
    // UnlockHouse2. Callers pass h + 1 with h up to 5, which makes 6 the highest index used. The
    // table therefore holds seven entries, one more than there are houses.
    static const F features[] = {F::None,         F::UnlockHouse2, F::UnlockHouse3, F::UnlockHouse4,
                                 F::UnlockHouse5, F::UnlockHouse6, F::UnlockHouse7};
    return features[house];
}

// What the furniture of each house lets people do, and what can break in it, as the game builds it.
struct HouseFurniture {
    // Both sets hold the enum values as plain integers, because a goal's ActionType is compared as
    // a number while needs and situations are cast from their enums.
    std::set<int> actions;
    std::set<int> situations;
};
// Builds one entry per house by instantiating the prefab of every model in the customize registry
// and collecting the action and situation components found on it. Reading the built pieces, not a
// list in the settings, means a goal or need is checked against what a player would actually find.
std::vector<HouseFurniture> FurnitureOfTheHouses() {
    platform::FrameLoop loop;
    // The builder is a global hook. It is installed before the registry and the pieces are
    // created, so that they are built with their uses; without it the two sets could not be relied
    // on to show what the furniture offers.
    house::SetRoomObjectUsesBuilder(
        std::make_shared<life::SituationUses>(std::make_shared<people::FurnitureLiveActions>()));
    // The list is sized up front because catalogues are filed by their own HouseIndex, not by
    // their place in the registry. A HouseIndex must therefore stay below kHouses.
    std::vector<HouseFurniture> houses(kHouses);
    auto registry = house::CreateCustomizeRegistry();
    for (const auto& catalogue : registry->houses)
        for (const auto& object : catalogue->RoomObjects)
            for (const house::ModelEntry& model : object->Models->entries) {
                // A piece lives only for one turn of the loop. Its component pointers are read
                // before it is destroyed, and only integers are kept.
                platform::GameObject* piece = platform::Instantiate(*model.prefab);
                for (auto* action : piece->GetComponentsInChildren<people::PersonAnimationAction>(true))
                    houses[catalogue->HouseIndex].actions.insert(static_cast<int>(action->ActionType()));
                for (auto* broken : piece->GetComponentsInChildren<life::SituationInteractiveObject>(true))
                    houses[catalogue->HouseIndex].situations.insert(static_cast<int>(broken->situationType));
                platform::GameObject::DestroyImmediate(piece);
            }
    // Takes the hook out again so that tests running later in the same process do not build
    // furniture with this builder.
    house::SetRoomObjectUsesBuilder(nullptr);
    return houses;
}

// Shared by all the tests here. Resetting on both sides keeps these tests from seeing settings an
// earlier test loaded, and later tests from seeing theirs.
class ContentTest : public ::testing::Test {
  protected:
    void SetUp() override { house::SettingsContainer::ResetForTests(); }
    void TearDown() override { house::SettingsContainer::ResetForTests(); }
};

// Every asset a house's settings name is there and reads into its kind.
TEST_F(ContentTest, EveryHouseNamesItsOwnAssetsAndEachLoads) {
    // Gathers the asset names of all houses and all kinds in one set. It is declared outside the
    // house loop on purpose: declared inside, it would miss an asset shared by two houses.
    std::set<std::string> named;
    for (int h = 0; h < kHouses; ++h) {
        SCOPED_TRACE("house " + std::to_string(h));
        const house::HouseSettings* s = Settings(h);
        ASSERT_NE(s, nullptr);
        // The asset.empty() tests come first in the last two checks, so a missing name is reported
        // once, as missing, and not again as unloadable or as a duplicate. They also keep the
        // empty string out of the set.
        auto check = [&](const std::string& what, const std::string& asset, bool loaded) {
            EXPECT_FALSE(asset.empty()) << what << " names no asset";
            EXPECT_TRUE(asset.empty() || loaded) << what << ": " << asset << " does not load";
            EXPECT_TRUE(asset.empty() || named.insert(asset).second) << asset << " serves two houses";
        };
        // The third argument is the pointer from Get() turned into a bool, so a null result counts
        // as not loaded.
        check("areaCostsSettings", s->areaCostsSettings.asset, s->areaCostsSettings.Get());
        check("dayDataCategoriesContainer", s->dayDataCategoriesContainer.asset,
              s->dayDataCategoriesContainer.Get());
        check("goalsDataContainer", s->goalsDataContainer.asset, s->goalsDataContainer.Get());
        check("graphRewardsGroup", s->graphRewardsGroup.asset, s->graphRewardsGroup.Get());
        check("ghostSettings", s->ghostSettings.asset, s->ghostSettings.Get());
        check("interactiveActionsLoopContainer", s->interactiveActionsLoopContainer.asset,
              s->interactiveActionsLoopContainer.Get());
        check("needsActionSettings", s->needsActionSettings.asset, s->needsActionSettings.Get());
        check("situationsSettings", s->situationsSettings.asset, s->situationsSettings.Get());
        check("trophyRoadSettings", s->trophyRoadSettings.asset, s->trophyRoadSettings.Get());
        check("workTasksContainer", s->workTasksContainer.asset, s->workTasksContainer.Get());
        // The optional has to hold a value before it is dereferenced. The count of four matters
        // beyond this test, since StoryGoalsAndTrophyRoadsReferToWhatExists indexes the variants
        // from 0 to 3.
        ASSERT_TRUE(s->trophyRoadRewardVariants.has_value());
        ASSERT_EQ(s->trophyRoadRewardVariants->size(), 4u);
        for (const auto& variant : *s->trophyRoadRewardVariants)
            check("trophyRoadRewardVariants", variant.asset, variant.Get());
        for (const char* format :
             {"HouseLayout_House{0}", "CustomActions_House{0}", "StreetLayout_House{0}"}) {
            // These files are found by a naming pattern, not through the settings object, so their
            // existence is checked by hand. For house 2 the first pattern becomes
            // settings/HouseLayout_House2.json.
            std::string name = format;
            name.replace(name.find("{0}"), 3, std::to_string(h));
            EXPECT_TRUE(fs::exists(kContent / "settings" / (name + ".json"))) << name;
        }
        // A container that failed to load was already reported by check above. The condition only
        // keeps the loop from dereferencing null.
        if (const auto* work = s->workTasksContainer.Get()) {
            for (const auto& job : work->workTasksData) EXPECT_NE(job.Get(), nullptr) << job.asset;
        }
    }
}

// A day of every plan has all four periods, each with steps, and every step names a category that has
// events.
//
// The categories whose events everyone shares (common ones, and the couples' events) have enough of them
// for a week of the plan not to play one twice; the life-stage categories go on per person, the danger
// category by who fits, and the quiz follows each person's job.
TEST_F(ContentTest, EveryDayPlanStepNamesACategoryWithEvents) {
    // Holds the type number of every category in the catalogue, whatever its kind. StartGame is in
    // this set too, so a plan may name it, but it is left out of the weekly count below.
    std::set<int> categories;
    // The shared categories: their name and how many events they list.
    std::map<int, std::pair<std::string, std::size_t>> shared;
    const nlohmann::json catalogue = Read(kContent / "settings" / "CategoryCatalogSO.json");
    for (const auto& name : catalogue["categories"]) {
        const nlohmann::json category =
            Read(kContent / "graphs" / "categories" / (name.get<std::string>() + ".json"));
        ASSERT_TRUE(category.is_object()) << "category " << name;
        categories.insert(category["ActionCategoryType"].get<int>());
        const std::string kind = category["kind"].get<std::string>();
        // Only these two kinds draw on one list of events for everybody, so only for them can the
        // size of the list be set against the steps of a week.
        if ((kind == "CommonCategoryData" || kind == "HotCategoryData") && name != "StartGame")
            shared[category["ActionCategoryType"].get<int>()] = {name, category["graphs"].size()};
    }
    for (int h = 0; h < kHouses; ++h) {
        const life::DayDataCategoriesContainer* plan = Settings(h)->dayDataCategoriesContainer.Get();
        ASSERT_NE(plan, nullptr) << "house " << h;
        EXPECT_FALSE(plan->daysDataForHouse.dayCategoriesData.empty()) << "house " << h;
        EXPECT_FALSE(plan->daysDataForHouse.loopData.empty()) << "house " << h;
        int dayIndex = 0;
        // Walks the opening days and then the repeating days through pointers, without copying
        // either list. dayIndex runs on across both: after three opening days, the first repeating
        // day is reported as day 4.
        for (const auto* days : {&plan->daysDataForHouse.dayCategoriesData, &plan->daysDataForHouse.loopData})
            for (const life::DayCategoriesData& day : *days) {
                ++dayIndex;
                for (int period = 0; period < 4; ++period) {
                    const life::CategoryInfo* info =
                        day.GetCategoryInfo(static_cast<core::DayTimeType>(period));
                    // Stops the test when a period is missing, because the next line reads through
                    // the pointer. The message carries house, day and period, which is enough to
                    // find the entry.
                    ASSERT_NE(info, nullptr) << "house " << h << " day " << dayIndex << " period " << period;
                    EXPECT_FALSE(info->CategoryTypes.empty()) << "house " << h << " day " << dayIndex;
                    for (events::ActionCategoryType c : info->CategoryTypes)
                        EXPECT_TRUE(categories.contains(static_cast<int>(c)))
                            << "house " << h << " day " << dayIndex << " asks for category "
                            << static_cast<int>(c) << ", which the catalogue does not have";
                }
            }
        // A week of the repeating days, from its first.
        const auto& loop = plan->daysDataForHouse.loopData;
        // Counts, per category type, how many steps seven days of the loop ask for. Each mention
        // counts, so a category named twice in one period adds two.
        std::map<int, std::size_t> week;
        // A loop shorter than a week wraps round. With three days the indexes are 0, 1, 2, 0, 1,
        // 2, 0, so a step on the first day counts three times. The test for an empty loop stays
        // because the EXPECT above does not stop the test and the remainder by zero would be
        // undefined.
        for (std::size_t d = 0; d < 7 && !loop.empty(); ++d)
            for (int period = 0; period < 4; ++period)
                if (const life::CategoryInfo* info =
                        loop[d % loop.size()].GetCategoryInfo(static_cast<core::DayTimeType>(period)))
                    for (events::ActionCategoryType c : info->CategoryTypes) ++week[static_cast<int>(c)];
        // A category with 6 events passes with 6 steps a week and fails with 7, since the seventh
        // would have to repeat one. Types missing from shared are passed over.
        for (const auto& [type, steps] : week) {
            const auto category = shared.find(type);
            if (category == shared.end()) continue;
            EXPECT_LE(steps, category->second.second)
                << "house " << h << ": a week has " << steps << " steps of " << category->second.first
                << ", which has " << category->second.second << " events";
        }
    }
}

// Each house's rooms, in its layout, are priced stage by stage, listed for the furniture and the loading,
// and named in every language.
TEST_F(ContentTest, EveryRoomOfEveryHouseCanBeBought) {
    // The room guids, the buildable areas and the costs are parallel lists: entry i of each must
    // describe room i of the layout. The checks below compare them by position, so reordering the
    // rooms in one file alone fails.
    const nlohmann::json guids =
        Read(kContent / "settings" / "RoomGuidsContainer.json")["houseFurnitureStructures"];
    const nlohmann::json buildable =
        Read(kContent / "settings" / "BuildableAreasContainer.json")["housesCachedData"];
    std::map<int, std::string> names;
    const nlohmann::json areaNames = Read(kContent / "settings" / "AreaTypeToLocalizedName.json");
    for (const auto& entry : areaNames["entries"])
        names[entry["entryName"].get<int>()] = entry["localizedString"]["entry"].get<std::string>();
    // Spans all houses, so an area type may occur only once in the whole game, not merely once per
    // house.
    std::set<core::AreaType> seen;
    for (int h = 0; h < kHouses; ++h) {
        SCOPED_TRACE("house " + std::to_string(h));
        const house::HouseLayout& layout = house::HouseLayouts()[static_cast<std::size_t>(h)];
        // An ASSERT, because a layout without rooms would make the comparisons by position below
        // pass with nothing compared.
        ASSERT_GE(layout.rooms.size(), 2u) << "HouseLayout_House" << h << " has no rooms";
        const auto& costs = Settings(h)->areaCostsSettings.Get()->HouseAreasCostData().areasCostData;
        // The three lengths are settled before the loop, which then indexes each list by the
        // room's position without further range checks.
        ASSERT_EQ(costs.size(), layout.rooms.size());
        ASSERT_EQ(guids[h]["RoomFurnitureStructures"].size(), layout.rooms.size());
        ASSERT_EQ(buildable[h]["BuildableAreas"].size(), layout.rooms.size());
        for (std::size_t i = 0; i < layout.rooms.size(); ++i) {
            const house::HouseLayoutRoom& room = layout.rooms[i];
            const std::string area(core::EnumName(room.areaType));
            EXPECT_FALSE(area.empty()) << room.roomGuid << " has no area type";
            EXPECT_TRUE(seen.insert(room.areaType).second) << area << " is in two houses";
            // Stage 0 is not something to buy, so a room needs at least two stages. The loops over
            // prices and over unpacked pieces start at 1 for the same reason: a room with three
            // stages has its prices 1 and 2 checked.
            EXPECT_GE(room.stages.size(), 2u) << area << " has nothing to buy";
            EXPECT_EQ(costs[i].areaType, room.areaType) << "costs of " << area;
            EXPECT_EQ(costs[i].costs.size(), room.stages.size()) << "costs of " << area;
            for (std::size_t k = 1; k < costs[i].costs.size(); ++k)
                EXPECT_GT(costs[i].costs[k], 0) << "stage " << k << " of " << area;
            EXPECT_EQ(guids[h]["RoomFurnitureStructures"][i]["RoomGuid"], room.roomGuid) << area;
            EXPECT_EQ(buildable[h]["BuildableAreas"][i]["AreaType"].get<int>(),
                      static_cast<int>(room.areaType));
            EXPECT_EQ(buildable[h]["BuildableAreas"][i]["Stages"].get<std::size_t>(), room.stages.size())
                << area;
            EXPECT_TRUE(names.contains(static_cast<int>(room.areaType))) << area << " has no name";
            // A stage with a price but an empty list would take the player's money and change
            // nothing in the room.
            for (std::size_t s = 1; s < room.stages.size(); ++s)
                EXPECT_FALSE(room.stages[s].empty()) << "stage " << s << " of " << area << " unpacks nothing";
            // The event is optional, so an empty name is fine. Only the file's existence is
            // checked here; EveryEventCanEnd loads the same graph and walks it.
            if (!room.playGraphOnComplete.empty()) {
                EXPECT_TRUE(fs::exists(kContent / "graphs" / (room.playGraphOnComplete + ".json")))
                    << room.playGraphOnComplete;
            }
        }
    }
}

// A story goal names a room of its house or something its people or furniture can do; the chain ends
// with the goal that waits for the trophy road; the road pays for the chain and opens the next house at
// its last point.
TEST_F(ContentTest, StoryGoalsAndTrophyRoadsReferToWhatExists) {
    const std::vector<HouseFurniture> furniture = FurnitureOfTheHouses();
    // points counts the ordinary goals of all houses, and threshold adds up the score they bring.
    // Neither is reset between houses, because the score needed on the road goes on rising from
    // one house to the next.
    int points = 0;
    int threshold = 0;
    for (int v = 0; v < 4; ++v) {
        // Reset per variant but not per house, so scores must rise strictly along the whole chain
        // of roads. If house 0 ends at 200, the first point of house 1 has to be at 201 or more.
        // Starting at -1 lets the very first point sit at 0.
        int last = -1;
        for (int h = 0; h < kHouses; ++h) {
            const auto* road = (*Settings(h)->trophyRoadRewardVariants)[static_cast<std::size_t>(v)].Get();
            ASSERT_NE(road, nullptr);
            ASSERT_FALSE(road->Rewards.empty()) << "house " << h << " variant " << v;
            for (std::size_t i = 0; i < road->Rewards.size(); ++i) {
                const core::TrophyRoadRewardItem& point = road->Rewards[i];
                EXPECT_GT(point.scoreCountToUnlock, last)
                    << "house " << h << " variant " << v << " " << point.Name;
                last = point.scoreCountToUnlock;
                const bool milestone = point.goalType == core::TrophyRoadGoalType::Milestone;
                // Comparing the two booleans checks both directions: the last point must be a
                // milestone, and no earlier point may be one.
                EXPECT_EQ(milestone, i + 1 == road->Rewards.size())
                    << "house " << h << " variant " << v << ": one milestone, the last point: " << point.Name;
                // The milestone of house 0 must carry UnlockHouse2, that of house 5 UnlockHouse7.
                // Every other point must give something for free.
                if (milestone)
                    EXPECT_EQ(FeatureOf(point), HouseFeature(h + 1)) << "house " << h << " variant " << v;
                else
                    EXPECT_TRUE(point.HasFreeReward()) << point.Name;
            }
        }
    }
    for (int h = 0; h < kHouses; ++h) {
        SCOPED_TRACE("house " + std::to_string(h));
        const core::GoalsDataContainer* goals = Settings(h)->goalsDataContainer.Get();
        ASSERT_NE(goals, nullptr);
        ASSERT_FALSE(goals->goalsDataHouse.empty());
        // Every house but the last waits for the trophy road to open the next one.
        EXPECT_EQ(goals->goalsDataHouse.back().IsUnlockHouseGoal(), h + 1 < kHouses);
        EXPECT_GT(goals->TrophyRoadScoreCountForGoal, 0);
        // The areas of this house only, so that a goal naming a room of another house fails
        // although the area exists in the game.
        std::set<core::AreaType> rooms;
        for (const auto& room : house::HouseLayouts()[static_cast<std::size_t>(h)].rooms)
            rooms.insert(room.areaType);
        for (const core::GoalsDataHouseEntry& entry : goals->goalsDataHouse) {
            const core::BaseGoal& goal = entry.goal;
            EXPECT_NE(goal.Kind(), core::GoalKind::Unknown) << goal.kind;
            EXPECT_FALSE(goal.LocalizedGoalName.empty()) << goal.kind << " has no name";
            // Each kind of goal uses its own field for its target, so the kind is asked first; the
            // other fields are not looked at.
            if (goal.Is(core::GoalKind::AreaGoal)) {
                EXPECT_TRUE(rooms.contains(goal.AreaType))
                    << goal.LocalizedGoalName << " names " << core::EnumName(goal.AreaType)
                    << ", no room of the house";
            }
            if (goal.Is(core::GoalKind::InteractiveGoal)) {
                EXPECT_TRUE(furniture[static_cast<std::size_t>(h)].actions.contains(goal.ActionType))
                    << goal.LocalizedGoalName << " asks for action " << goal.ActionType
                    << ", which no furniture of the house offers";
            }
            if (goal.Is(core::GoalKind::RelationshipGoal)) {
                EXPECT_FALSE(goal.RelationshipTypes.empty());
            }
            // The goal that waits for the next house earns nothing and is left out of both totals.
            // The comma keeps the two additions under the one condition.
            if (!entry.IsUnlockHouseGoal()) ++points, threshold += goals->TrophyRoadScoreCountForGoal;
        }
        // The goals alone take the score to the house's milestone.
        const auto& rewards = Settings(h)->trophyRoadSettings.Get()->Rewards;
        // Compares the last point with the goals of this and all earlier houses. With 10 goals of
        // 20 points in house 0 and 12 in house 1, threshold stands at 200 and then 440, so the
        // milestone of house 1 may lie at 440 but not at 460.
        EXPECT_LE(rewards.back().scoreCountToUnlock, threshold)
            << "the milestone lies beyond the goals' points";
    }
    // Guards against totals made of nothing, as when every house had only its unlock goal.
    EXPECT_GT(points, 0);
}

// The timed house events of a house ask only for what its furniture has.
TEST_F(ContentTest, TimedHouseEventsUseTheHousesFurniture) {
    // Built once before the loop because it instantiates the furniture of all houses at a time.
    const std::vector<HouseFurniture> furniture = FurnitureOfTheHouses();
    for (int h = 0; h < kHouses; ++h) {
        SCOPED_TRACE("house " + std::to_string(h));
        const HouseFurniture& has = furniture[static_cast<std::size_t>(h)];
        for (const life::NeedsData& need : Settings(h)->needsActionSettings.Get()->needsDataForHouse)
            EXPECT_TRUE(has.actions.contains(static_cast<int>(need.actionType)))
                << "the need for " << people::EnumName(need.actionType) << " has no furniture";
        for (const life::SituationData& situation :
             Settings(h)->situationsSettings.Get()->situationsDataForHouse)
            EXPECT_TRUE(has.situations.contains(static_cast<int>(situation.situationType)))
                << "situation " << life::EnumName(situation.situationType) << " has no piece to break";
        const auto& cycle = Settings(h)->interactiveActionsLoopContainer.Get()->actionsDataForHouse;
        EXPECT_FALSE(cycle.empty());
        EXPECT_GT(Settings(h)->ghostSettings.Get()->ghostDataForHouse.appearTimer, 0);
    }
}

// Every event a category lists, and every event the settings name, loads; every path through it goes on
// to an end node: every output a card, answer or condition can take is wired, and no flow runs in a
// circle.
TEST_F(ContentTest, EveryEventCanEnd) {
    platform::NodeRegistry registry;
    events::RegisterEventNodes(registry);
    std::map<std::string, std::string> graphs;  // name -> where it is named
    // Takes either a single name or a list of names. An empty string or a null adds nothing, which
    // suits optional events such as a room's. emplace keeps the first place that named a graph, so
    // a graph named by two files is walked once and reported under the first.
    auto add = [&](const nlohmann::json& value, const std::string& from) {
        if (value.is_string() && !value.get<std::string>().empty())
            graphs.emplace(value.get<std::string>(), from);
        if (value.is_array())
            for (const auto& name : value) graphs.emplace(name.get<std::string>(), from);
    };
    // Goes through the folder, not the catalogue, so the events of a category file that the
    // catalogue does not list are checked as well.
    for (const auto& file : fs::directory_iterator(kContent / "graphs" / "categories")) {
        const nlohmann::json category = Read(file.path());
        const std::string from = file.path().filename().string();
        for (const char* key : {"graphs", "notLoopGraphs", "offerGraph", "quizGraph"})
            if (category.contains(key)) add(category[key], from);
        // Some categories split their events into stages, each with its own lists, so the same
        // keys are looked up one level deeper.
        if (category.contains("graphsData"))
            for (const auto& stage : category["graphsData"])
                for (const char* key : {"graphs", "notLoopGraphs"})
                    if (stage.contains(key)) add(stage[key], from);
    }
    const nlohmann::json flow = Read(kContent / "settings" / "HouseFlowData.json");
    add(flow["StartNewHouseGraph"], "HouseFlowData");
    add(flow["BankruptcyGraph"], "HouseFlowData");
    for (const house::HouseLayout& layout : house::HouseLayouts())
        for (const auto& room : layout.rooms) add(nlohmann::json(room.playGraphOnComplete), room.roomGuid);
    // Outputs that do not carry the event onward to its next node. The walk skips them, so they
    // may stay unwired, fork or point back without failing the test.
    const std::set<std::string> sideways = {"additionalDataOutput", "conditionsOutput", "refreshAnswer"};
    for (const auto& [name, from] : graphs) {
        SCOPED_TRACE(name + " (named by " + from + ")");
        std::string error;
        auto graph = platform::GraphLoader(registry).FromFile(
            (kContent / "graphs" / (name + ".json")).string(), error);
        ASSERT_NE(graph, nullptr) << error;
        const platform::Node* start = nullptr;
        for (const auto& node : graph->nodes())
            if (node->typeName() == "InitializeNode") start = node.get();
        // The walk begins here, so a graph without a start node has nothing to check. Nodes that
        // cannot be reached from the start are not examined.
        ASSERT_NE(start, nullptr) << "no start node";
        // Depth first from the start, over the ports an event takes; 1 = on the way, 2 = done.
        std::map<const platform::Node*, int> state;
        // A std::function, because the walk calls itself and a plain lambda cannot name itself.
        std::function<void(const platform::Node&)> walk = [&](const platform::Node& node) {
            state[&node] = 1;
            const bool end = node.typeName() == "CompleteNode" || node.typeName() == "LoseNode";
            for (const auto& port : node.Ports()) {
                if (!port->IsOutput() || sideways.contains(port->name())) continue;
                // An end node may leave its outputs open. On any other node an open output would
                // strand the event for whoever takes that way.
                EXPECT_TRUE(end || port->IsConnected()) << node.id() << " leads nowhere by " << port->name();
                EXPECT_LE(port->ConnectionCount(), 1) << node.id() << " forks at " << port->name();
                for (platform::NodePort* next : port->GetConnections()) {
                    const platform::Node& to = *next->node();
                    // Reaching a node still on the current path means a circle: in A to B to A,
                    // the step back finds A at 1. Two branches that meet in C are fine, because
                    // the second finds C at 2.
                    EXPECT_NE(state[&to], 1) << node.id() << " goes back to " << to.id();
                    // Only unseen nodes are entered; operator[] gives 0 for a node not yet in the
                    // map. This also ends the recursion on a graph that does contain a circle.
                    if (state[&to] == 0) walk(to);
                }
            }
            state[&node] = 2;
        };
        walk(*start);
    }
    // Confirms that the name really went into the walk: add() would have dropped an empty one
    // without a word.
    EXPECT_TRUE(graphs.contains(flow["StartNewHouseGraph"].get<std::string>()));
}

// Every job an event offers has its tasks in every house, a quiz and events of its own.
TEST_F(ContentTest, EveryJobOnOfferHasTasksAQuizAndEvents) {
    std::set<int> offered;
    for (const auto& file : fs::directory_iterator(kContent / "graphs")) {
        // The iterator does not descend, so the categories folder appears as an entry of its own
        // and is skipped here.
        if (file.path().extension() != ".json") continue;
        const nlohmann::json graph = Read(file.path());
        // Jobs offered the ordinary way and under rvWorkTypes go into one set, since both need the
        // same tasks, quiz and events.
        for (const auto& node : graph["nodes"])
            if (node["type"] == "WorkTypesNode")
                for (const char* key : {"workTypes", "rvWorkTypes"})
                    for (const auto& job : node["fields"][key]) offered.insert(job.get<int>());
    }
    // Without this an empty set would let the loop below pass with no job checked.
    ASSERT_FALSE(offered.empty());
    std::set<int> quizzes, events;
    const nlohmann::json quiz = Read(kContent / "settings" / "QuizSettings.json");
    // A group counts only when it has questions, and a work stage below only when it has events. A
    // job whose entry is there but empty is thus reported as missing.
    for (const auto& group : quiz["quizQuestionsGroupContainers"])
        if (!group["quizDatas"].empty()) quizzes.insert(group["WorkType"].get<int>());
    const nlohmann::json work = Read(kContent / "graphs" / "categories" / "Work.json");
    for (const auto& stage : work["graphsData"])
        if (!stage["graphs"].empty()) events.insert(stage["workType"].get<int>());
    for (int job : offered) {
        const std::string name(core::EnumName(static_cast<core::WorkType>(job)));
        EXPECT_TRUE(quizzes.contains(job)) << name << " has no quiz";
        EXPECT_TRUE(events.contains(job)) << name << " has no work events";
        for (int h = 0; h < kHouses; ++h)
            EXPECT_NE(
                Settings(h)->workTasksContainer.Get()->GetWorkTasksData(static_cast<core::WorkType>(job)),
                nullptr)
                << name << " has no tasks in house " << h;
    }
}

// Every text a file names (a table and an entry), every goal name and every trophy-road feature has its
// entry, not empty, in the tables of every language.
TEST_F(ContentTest, EveryTextIsInTheTablesOfEveryLanguage) {
    // Pairs of table and entry. The set drops repeats, so a text used in many files is looked up
    // once per language.
    std::set<std::pair<std::string, std::string>> texts;
    // Searches a JSON tree at any depth. An object that yields a text is still searched further,
    // because its other values may hold texts of their own. Empty entries and empty goal names are
    // passed over as meaning no text.
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (node.contains("table") && node.contains("entry") && node["table"].is_string() &&
                node["entry"].is_string() && !node["entry"].get<std::string>().empty())
                texts.emplace(node["table"].get<std::string>(), node["entry"].get<std::string>());
            if (node.contains("LocalizedGoalName") && node["LocalizedGoalName"].is_string() &&
                !node["LocalizedGoalName"].get<std::string>().empty())
                texts.emplace("GoalsTable", node["LocalizedGoalName"].get<std::string>());
            // A clothes tile shows its item's name from the tables.
            if (node.contains("clothName") && node["clothName"].is_string())
                texts.emplace("ClothesTable", "cloth_name_" + node["clothName"].get<std::string>());
            // The item name leads to a built key: BeanieKnit is looked up as cloth_name_BeanieKnit
            // in ClothesTable. The recursion then visits all the values of the object, including
            // those just read, which do no harm as plain strings.
            for (const auto& [key, value] : node.items()) collect(value);
        } else if (node.is_array()) {
            for (const auto& value : node) collect(value);
        }
    };
    for (const char* folder : {"settings", "graphs"})
        for (const auto& file : fs::recursive_directory_iterator(kContent / folder))
            if (file.path().extension() == ".json") collect(Read(file.path()));
    // The feature texts are not named in a file as table and entry; their keys are built from the
    // feature's number, so 24 gives reward_24. All variants are read, since each may place
    // different features.
    for (int h = 0; h < kHouses; ++h)
        for (const auto& variant : *Settings(h)->trophyRoadRewardVariants)
            for (const core::TrophyRoadRewardItem& point : variant.Get()->Rewards)
                if (FeatureOf(point) != core::TrophyRoadUnlockFeatureType::None)
                    texts.emplace("TrophyRoadTable",
                                  "reward_" + std::to_string(static_cast<int>(FeatureOf(point))));
    // A floor, not an exact count: if the search stopped finding texts, the loop below would have
    // nothing to check and would pass.
    ASSERT_GT(texts.size(), 100u);
    std::map<std::string, nlohmann::json> tables;
    for (const std::string& locale : kLocales)
        for (const auto& [table, entry] : texts) {
            const std::string key = locale + "/" + table;
            // Each table is read once per language and kept under a key such as de/GoalsTable. A
            // missing file is kept too, as null, so each of its entries then fails the is_object()
            // test and is named in the output.
            if (!tables.contains(key))
                tables[key] = Read(kContent / "localization" / locale / (table + ".json"));
            const nlohmann::json& strings = tables[key];
            // The order matters: each test makes the next one valid, from the table being an
            // object to the entry being there and being a string.
            EXPECT_TRUE(strings.is_object() && strings.contains(entry) && strings[entry].is_string() &&
                        !strings[entry].get<std::string>().empty())
                << key << " has no text for " << entry;
        }
}

}  // namespace
