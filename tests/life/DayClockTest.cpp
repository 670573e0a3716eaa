/*
 * Steps a day clock through the periods of hand-made day plans and compares its printed position,
 * its step count and the record it saves under "DayTimeData". A test fills the plans and the
 * stored values first and then calls Setup, which reads the record and takes the step count from
 * the plan. Preferences, house index, house settings and analytics are shared by the whole
 * process, so the fixture replaces or resets them around each test. The last tests load the
 * shipped plan of house zero instead and check that its steps can be played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "events/CategoryGroupsLoader.h"
#include "events/selection/BaseCategoryGroup.h"
#include "events/selection/CategoryCatalogSO.h"
#include "events/selection/CategoryGroupFactory.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "house/settings/SettingsContainer.h"
#include "life/DayDataCategoriesContainer.h"
#include "life/DaySystemController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/analytics/AnalyticsController.h"
#include "tests/support/FakeRentVisit.h"

namespace hw::life {
namespace {

using events::ActionCategoryType;
using platform::Preferences;

// A day plan with the given step count per period (Morning, Afternoon, Evening, Night).
DayCategoriesData Plan(std::vector<int> steps) {
    DayCategoriesData day;
    // Needs four counts, one for each period. {2, 1, 3, 1} gives two Daily steps in the morning,
    // one in the afternoon, three in the evening and one at night.
    for (int period = 0; period < 4; ++period)
        day.CategoriesInfo.push_back({static_cast<core::DayTimeType>(period),
                                      std::vector<ActionCategoryType>(
                                          static_cast<std::size_t>(steps[static_cast<std::size_t>(period)]),
                                          ActionCategoryType::Daily)});
    return day;
}

// A plan whose morning has `marker` steps, so the chosen plan can be told apart.
DayCategoriesData Marked(int marker) {
    return Plan({marker, 1, 1, 1});
}

// Two houses in memory; the tests fill their day plans.
class DayClockTest : public ::testing::Test {
  protected:
    DayClockTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        core::HouseIndexContainer::ResetForTests();
        platform::AnalyticsSdk::Instance().Reset();
        auto container = std::make_shared<house::SettingsContainer>();
        for (auto& plan : plans_) {
            plan = std::make_shared<DayDataCategoriesContainer>();
            auto settings = std::make_shared<house::HouseSettings>();
            // The settings get the same object that plans_ keeps, so days a test fills in later
            // through Days are the ones the clock sees.
            settings->dayDataCategoriesContainer.Set(plan);
            container->houseSettings.emplace_back(settings);
        }
        house::SettingsContainer::SetInstanceForTests(container);
    }
    ~DayClockTest() override {
        house::SettingsContainer::ResetForTests();
        core::HouseIndexContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    DaysData& Days(int house) { return plans_[static_cast<std::size_t>(house)]->daysDataForHouse; }
    // Looks only at the latest 100 events, so a test that sends more could miss some; each
    // comparison adds 0 or 1.
    int NewDayEvents() const {
        int count = 0;
        for (const auto& e : platform::AnalyticsSdk::Instance().Recent(100)) count += e.name == "new_day";
        return count;
    }
    // The raw text of the record, so tests can check its exact form; it is empty as long as
    // nothing has been saved.
    std::string Saved() const { return Preferences::Current().GetString("DayTimeData"); }

    std::shared_ptr<DayDataCategoriesContainer> plans_[2];
    // Built before the constructor's body has put the in-memory preferences and the houses in
    // place, so it has to be given its state by Setup inside each test.
    DaySystemController clock_{std::make_shared<services::AnalyticsController>()};
};

TEST_F(DayClockTest, AFreshInstallStartsAtTheFirstMorningWithThePlansStepCount) {
    Days(0).dayCategoriesData = {Plan({2, 1, 3, 1})};
    int refreshes = 0;
    // Added before Setup, so that the one refresh Setup itself raises is counted.
    clock_.OnRefresh().Add([&] { ++refreshes; });
    clock_.Setup();
    EXPECT_EQ(clock_.DayData().ToString(), "DayNumber: 1 DayTimeType: Morning Steps: 0/2");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(DaySystemController::Instance(), &clock_);
}

TEST_F(DayClockTest, StepsRunThroughThePeriodsIntoTheNextDay) {
    Days(0).dayCategoriesData = {Plan({2, 1, 3, 1}), Plan({4, 1, 1, 1})};
    clock_.Setup();
    int refreshes = 0;
    // Added after Setup, so the count below holds only the refreshes of the steps, one for each.
    clock_.OnRefresh().Add([&] { ++refreshes; });
    // A period ends on the step that would bring the index to its count, so Morning 1/2 is
    // followed by Afternoon 0/1 and 2/2 never shows. The first day has 2 + 1 + 3 + 1 = 7 steps,
    // which puts the seventh on the second morning.
    const std::vector<std::string> expected = {
        "DayNumber: 1 DayTimeType: Morning Steps: 1/2", "DayNumber: 1 DayTimeType: Afternoon Steps: 0/1",
        "DayNumber: 1 DayTimeType: Evening Steps: 0/3", "DayNumber: 1 DayTimeType: Evening Steps: 1/3",
        "DayNumber: 1 DayTimeType: Evening Steps: 2/3", "DayNumber: 1 DayTimeType: Night Steps: 0/1",
        "DayNumber: 2 DayTimeType: Morning Steps: 0/4",  // the next day's own plan
    };
    for (const std::string& step : expected) {
        clock_.StepTime();
        EXPECT_EQ(clock_.DayData().ToString(), step);
    }
    EXPECT_EQ(refreshes, 7);
    ASSERT_EQ(NewDayEvents(), 1);
    const auto last = platform::AnalyticsSdk::Instance().Recent(1).front();
    // The clock prints day 2 by now while the event carries 1. The house goes out counted from
    // one: index 0 is sent as "1".
    EXPECT_EQ(last.parameters.at("dayNumber"), "1");
    EXPECT_EQ(last.parameters.at("house"), "1");
    EXPECT_EQ(Saved(), "") << "stepping does not save by itself";
}

TEST_F(DayClockTest, AStepIndexPastTheCountKeepsGrowingUntilClamped) {
    Days(0).dayCategoriesData = {Plan({2, 1, 1, 1})};
    Preferences::Current().SetString("DayTimeData",
                                     R"({"DayNumber":0,"DayTimeType":0,"StepIndex":5,"MaxStepsCount":9})");
    clock_.Setup();
    EXPECT_EQ(clock_.DayData().MaxStepsCount, 2) << "the cached count is recomputed from the plan";
    // The period ends only when the index meets the count. From 5 with a count of 2 the step goes
    // to 6, and the clock stays in the morning.
    clock_.StepTime();
    EXPECT_EQ(clock_.DayData().StepIndex, 6);
    EXPECT_EQ(clock_.DayData().DayTimeType, core::DayTimeType::Morning);
}

TEST_F(DayClockTest, ThePlanOfADayCountsFromTheUnlockDayThenLoops) {
    Days(0).dayCategoriesData = {Marked(7)};  // house 0's first plan serves the day before an unlock
    Days(1).dayCategoriesData = {Marked(1), Marked(2)};
    Days(1).loopData = {Marked(11), Marked(12), Marked(13)};
    struct Case {
        int dayNumber;
        int unlockDay;
        int expectedMarker;  // 0: no plan
    };
    // The offset from the unlock day picks the plan. Offsets 0 and 1 take the two scripted days;
    // from 2 on the loop is used, so day 16 has offset 6 and takes loop entry (6 - 2) % 3 = 1,
    // marker 12. Offset -1 takes the first plan of house 0, and offset -2 finds none.
    const Case cases[] = {
        {10, 10, 1}, {11, 10, 2}, {12, 10, 11}, {13, 10, 12}, {14, 10, 13}, {16, 10, 12},  // n + 4 -> second
        {9, 10, 7},  {8, 10, 0},
    };
    for (const Case& c : cases) {
        const DayCategoriesData* day = plans_[1]->GetDayCategoriesData(c.dayNumber, c.unlockDay);
        const CategoryInfo* morning = day ? day->GetCategoryInfo(core::DayTimeType::Morning) : nullptr;
        const int marker = morning ? static_cast<int>(morning->CategoryTypes.size()) : 0;
        EXPECT_EQ(marker, c.expectedMarker) << "day " << c.dayNumber << " unlocked on " << c.unlockDay;
    }
}

TEST_F(DayClockTest, SaveWritesTheExactRecordAndSetupReadsItBack) {
    Days(0).dayCategoriesData = {Plan({2, 3, 1, 1})};
    clock_.Setup();
    // From Morning 0/2 the three steps go to Morning 1/2, Afternoon 0/3 and Afternoon 1/3. The
    // record counts days and periods from zero, so it holds day 0 and period 1 where the printed
    // text says day 1 and Afternoon.
    clock_.StepTime();
    clock_.StepTime();
    clock_.StepTime();
    clock_.SaveStep();
    EXPECT_EQ(Saved(), R"({"DayNumber":0,"DayTimeType":1,"StepIndex":1,"MaxStepsCount":3})");

    // A second clock has no position of its own, so what it shows after Setup can only come from
    // the stored record.
    DaySystemController reloaded;
    reloaded.Setup();
    EXPECT_EQ(reloaded.DayData().ToString(), "DayNumber: 1 DayTimeType: Afternoon Steps: 1/3");
}

TEST_F(DayClockTest, AnUnreadableRecordStartsTheClockAfresh) {
    Days(0).dayCategoriesData = {Plan({2, 1, 1, 1})};
    Preferences::Current().SetString("DayTimeData", "{not json");
    clock_.Setup();
    EXPECT_EQ(clock_.DayData().ToString(), "DayNumber: 1 DayTimeType: Morning Steps: 0/2");
}

TEST_F(DayClockTest, DuringARentVisitTheClockMovesInMemoryOnly) {
    Days(0).dayCategoriesData = {Plan({3, 1, 1, 1})};
    Preferences::Current().SetInt("HouseId", 1);
    core::HouseIndexContainer::ResetForTests();
    core::HouseIndexContainer::Instance().SetHouseIndex(0);  // an older house is shown
    // Stays alive to the end of the test, so both the step and the save happen during the visit:
    // the index moves to 1, and SaveStep leaves the record unwritten.
    test::FakeRentVisit rent;
    clock_.Setup();

    clock_.StepTime();
    clock_.SaveStep();
    EXPECT_EQ(clock_.DayData().StepIndex, 1);
    EXPECT_EQ(Saved(), "");
}

struct StoredDayCase {
    const char* name;
    const char* stored;
    int unlockDay;
    const char* loaded;  // the clock after Setup
};

// DayClockTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class StoredDayTest : public DayClockTest, public ::testing::WithParamInterface<StoredDayCase> {};

// A stored record may hold any integers: the day and the period are pulled into what the clock counts,
// and the unlock day into what leaves the house a plan, instead of overflowing or finding no plan.
TEST_P(StoredDayTest, IsPulledIntoRangeAtSetup) {
    const StoredDayCase& c = GetParam();
    Days(0).dayCategoriesData = {Plan({1, 1, 1, 1})};
    Days(0).loopData = {Plan({2, 1, 1, 3})};
    Preferences::Current().SetString("DayTimeData", c.stored);
    Preferences::Current().SetInt("UnlockHouseDayNumber", c.unlockDay);
    platform::ScopedLogCapture log;
    clock_.Setup();
    EXPECT_EQ(clock_.DayData().ToString(), c.loaded);
    EXPECT_NE(clock_.GetCurrentDayCategoryData(), nullptr) << "the house has a plan for the day";
    EXPECT_EQ(Saved(), c.stored) << "the record is written again only by the next step's save";
}

// The step counts tell which plan was chosen. Stored day 3 with unlock day 0 is past the single
// scripted day, so the loop plan {2, 1, 1, 3} gives 3 steps at night and 2 in the morning. In the
// last case the unlock day is pulled back, and the scripted plan with its 1 morning step is
// played. Printed days are one higher than stored ones, so 3 shows as 4.
INSTANTIATE_TEST_SUITE_P(
    Records, StoredDayTest,
    ::testing::Values(
        StoredDayCase{"LastDay",
                      R"({"DayNumber":2147483647,"DayTimeType":0,"StepIndex":0,"MaxStepsCount":2})", 0,
                      "DayNumber: 2147483647 DayTimeType: Morning Steps: 0/2"},
        StoredDayCase{"NegativeDay",
                      R"({"DayNumber":-2147483648,"DayTimeType":1,"StepIndex":0,"MaxStepsCount":1})", 0,
                      "DayNumber: 1 DayTimeType: Afternoon Steps: 0/1"},
        StoredDayCase{"PeriodPastNight", R"({"DayNumber":3,"DayTimeType":7,"StepIndex":0,"MaxStepsCount":1})",
                      0, "DayNumber: 4 DayTimeType: Night Steps: 0/3"},
        StoredDayCase{"NegativePeriod", R"({"DayNumber":3,"DayTimeType":-1,"StepIndex":0,"MaxStepsCount":1})",
                      0, "DayNumber: 4 DayTimeType: Morning Steps: 0/2"},
        StoredDayCase{"UnlockDayAfterToday",
                      R"({"DayNumber":3,"DayTimeType":0,"StepIndex":0,"MaxStepsCount":1})", 2147483647,
                      "DayNumber: 4 DayTimeType: Morning Steps: 0/1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayClockTest, TheLastDayRepeatsInsteadOfOverflowing) {
    Days(0).dayCategoriesData = {Plan({1, 1, 1, 1})};
    Preferences::Current().SetString(
        "DayTimeData", R"({"DayNumber":2147483647,"DayTimeType":3,"StepIndex":0,"MaxStepsCount":1})");
    // This house has no looped days, so it needs a late unlock day: counted from day 0, its one
    // scripted plan would be long past.
    Preferences::Current().SetInt("UnlockHouseDayNumber", 2147483646);
    clock_.Setup();
    // The step out of the last night goes back to the morning of the same day, and still sends one
    // new_day event.
    clock_.StepTime();
    EXPECT_EQ(clock_.DayData().DayNumber, DaySystemController::kLastDayNumber);
    EXPECT_EQ(clock_.DayData().DayTimeType, core::DayTimeType::Morning);
    EXPECT_EQ(NewDayEvents(), 1);
}

TEST_F(DayClockTest, AStepIndexAtTheLimitIsPulledBackByTheEventSelection) {
    Days(0).dayCategoriesData = {Plan({2, 1, 1, 1})};
    Preferences::Current().SetString(
        "DayTimeData", R"({"DayNumber":0,"DayTimeType":0,"StepIndex":2147483647,"MaxStepsCount":2})");
    clock_.Setup();
    // The index is already the largest int, so the step leaves it where it is, and the clock stays
    // in the morning.
    clock_.StepTime();
    EXPECT_EQ(clock_.DayData().StepIndex, 2147483647);
    platform::ScopedLogCapture log;
    // Asking for the category has a side effect: an index past the plan is pulled back to the last
    // step, here 2 - 1 = 1. The next step then meets the count of 2 and moves on to the afternoon.
    EXPECT_EQ(clock_.GetActionCategory(), ActionCategoryType::Daily);
    EXPECT_EQ(clock_.DayData().StepIndex, 1);
    clock_.StepTime();
    EXPECT_EQ(clock_.DayData().DayTimeType, core::DayTimeType::Afternoon);
}

TEST_F(DayClockTest, AHouseWithoutAPlanPlaysTheNearestEarlierHousesPlan) {
    Days(0).dayCategoriesData = {Marked(3)};
    Preferences::Current().SetInt("HouseId", 1);
    // The shown house is taken from HouseId after a reset, so the reset has to follow the write;
    // otherwise house 0 could still be the one in use.
    core::HouseIndexContainer::ResetForTests();
    clock_.Setup();
    EXPECT_EQ(clock_.DayData().MaxStepsCount, 3);
    EXPECT_EQ(clock_.GetActionCategory(), ActionCategoryType::Daily);

    Days(1).dayCategoriesData = {Marked(5)};  // once the house has a plan of its own, it plays that
    // The step count is worked out in Setup, so a changed plan shows only after another call.
    clock_.Setup();
    EXPECT_EQ(clock_.DayData().MaxStepsCount, 5);
}

struct LoseCase {
    const char* name;
    int house;
    // A lose restarts the count at day 0. House 0 unlocks on that same day, while house 1 unlocks
    // on day 1, which makes day 0 its day before the unlock. That day is served by the first plan
    // of house 0, so both cases expect its 5 morning steps and not the 6 of house 1.
    int expectedUnlockDay;
    int expectedMorningSteps;  // of the first day after the lose
};

class DayClockLoseTest : public DayClockTest, public ::testing::WithParamInterface<LoseCase> {};

TEST_P(DayClockLoseTest, ALoseRestartsDayZeroAndSavesWithoutRefreshing) {
    const LoseCase& c = GetParam();
    Days(0).dayCategoriesData = {Marked(5)};
    Days(1).dayCategoriesData = {Marked(6)};
    Preferences::Current().SetInt("HouseId", c.house);
    core::HouseIndexContainer::ResetForTests();
    Preferences::Current().SetString("DayTimeData",
                                     R"({"DayNumber":8,"DayTimeType":2,"StepIndex":0,"MaxStepsCount":1})");
    clock_.Setup();
    int refreshes = 0;
    // Added after Setup, so a refresh counted here could come only from SetupLose.
    clock_.OnRefresh().Add([&] { ++refreshes; });

    clock_.SetupLose();
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(clock_.UnlockHouseDayNumber(), c.expectedUnlockDay);
    EXPECT_EQ(DaySystemController::PrefsUnlockHouseDayNumber(), c.expectedUnlockDay);
    EXPECT_EQ(Saved(), "{\"DayNumber\":0,\"DayTimeType\":0,\"StepIndex\":0,\"MaxStepsCount\":" +
                           std::to_string(c.expectedMorningSteps) + "}");
}

INSTANTIATE_TEST_SUITE_P(Houses, DayClockLoseTest,
                         ::testing::Values(LoseCase{"FirstHousePlaysItsOwnFirstDay", 0, 0, 5},
                                           LoseCase{"LaterHousePlaysTheFirstHousesFirstDay", 1, 1, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayClockTest, ANewHouseStartsItsOwnPlanOnTheDayItOpensWithoutResettingTheCount) {
    Days(0).dayCategoriesData = {Plan({1, 1, 1, 1})};
    Days(0).loopData = {Plan({1, 1, 1, 1})};
    Days(1).dayCategoriesData = {Marked(4)};
    Preferences::Current().SetString("DayTimeData",
                                     R"({"DayNumber":12,"DayTimeType":2,"StepIndex":0,"MaxStepsCount":1})");
    clock_.Setup();
    int refreshes = 0;
    clock_.OnRefresh().Add([&] { ++refreshes; });

    // Day 12 is kept and becomes the unlock day, while the period goes back to morning. The house
    // index is still 0 at this point, and the saved count is 1, not the 4 steps of the new house.
    clock_.UnlockHouse();
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(DaySystemController::PrefsUnlockHouseDayNumber(), 12);
    EXPECT_EQ(Saved(), R"({"DayNumber":12,"DayTimeType":0,"StepIndex":0,"MaxStepsCount":1})");

    core::HouseIndexContainer::Instance().SetHouseIndex(1);  // the house scene that follows
    // The switch must come before Setup, which picks the plan by the shown house. Day 12 minus
    // unlock day 12 is offset 0, so house 1 starts with its first scripted day and its 4 morning
    // steps.
    clock_.Setup();
    EXPECT_EQ(clock_.DayData().ToString(), "DayNumber: 13 DayTimeType: Morning Steps: 0/4");
}

}  // namespace
}  // namespace hw::life

namespace hw::life {
namespace {

// Every day of the shipped plan of house zero, the scripted days first, then the looped ones.
std::vector<DayCategoriesData> ShippedDaysOfHouseZero() {
    auto plan =
        platform::SettingsLoader::Load<DayDataCategoriesContainer>("DayDataCategoriesContainer_House0");
    // A plan that cannot be loaded gives an empty list, which callers can test for.
    if (!plan) return {};
    std::vector<DayCategoriesData> all = plan->daysDataForHouse.dayCategoriesData;
    // EXPECT is used because a failing ASSERT returns without a value, which does not compile in a
    // function that returns a vector.
    EXPECT_FALSE(all.empty());
    EXPECT_FALSE(plan->daysDataForHouse.loopData.empty());
    all.insert(all.end(), plan->daysDataForHouse.loopData.begin(), plan->daysDataForHouse.loopData.end());
    return all;
}

TEST(ShippedDayPlanTest, EveryDayOfHouseZeroHasStepsInEachPeriod) {
    const std::vector<DayCategoriesData> all = ShippedDaysOfHouseZero();
    ASSERT_FALSE(all.empty());
    for (const DayCategoriesData& day : all) {
        for (int period = 0; period < 4; ++period) {
            const CategoryInfo* info = day.GetCategoryInfo(static_cast<core::DayTimeType>(period));
            // Stops here when a period is missing, since the lines below read through the pointer.
            ASSERT_NE(info, nullptr);
            EXPECT_FALSE(info->CategoryTypes.empty());
            for (ActionCategoryType category : info->CategoryTypes)
                EXPECT_NE(category, ActionCategoryType::None);
        }
    }
    // Scripted days come first in the list, so its front is the very first day, and the game has
    // to open with StartGame.
    EXPECT_EQ(all.front().GetCategoryInfo(core::DayTimeType::Morning)->CategoryTypes.front(),
              ActionCategoryType::StartGame);
}

// A step whose category has no group plays nothing and logs "no category" each time the clock passes it.
TEST(ShippedDayPlanTest, EveryCategoryOfHouseZerosPlanHasAShippedGroupThatLoads) {
    auto catalog = platform::SettingsLoader::Load<events::CategoryCatalogSO>("CategoryCatalogSO");
    ASSERT_NE(catalog, nullptr);
    auto registry = std::make_shared<events::CategoryGroupRegistry>();
    events::CategoryGroupsLoader loader(registry, std::make_shared<events::CategoryGroupFactory>(), catalog);
    // Opened before the groups load, so that a "[Categories]" message logged on the way is caught.
    platform::ScopedLogCapture log;
    // Nothing is waited for or pumped before the next check, so loading has to be finished when
    // this call returns.
    auto load = loader.LoadAllAsync();
    ASSERT_TRUE(loader.IsLoaded());
    EXPECT_FALSE(log.Contains("[Categories]"));
    for (const DayCategoriesData& day : ShippedDaysOfHouseZero()) {
        for (const CategoryInfo& info : day.CategoriesInfo) {
            for (ActionCategoryType category : info.CategoryTypes) {
                events::BaseCategoryGroup* group = registry->Get(category).get();
                ASSERT_NE(group, nullptr) << "no group for " << events::EnumName(category);
                // A group is looked up by category and must report that same category, which
                // catches one registered under the wrong key.
                EXPECT_EQ(group->ActionCategoryType(), category);
            }
        }
    }
    // The loops above use plain pointers taken from the registry, so it is disposed of only after
    // them.
    registry->Dispose();
}

}  // namespace
}  // namespace hw::life
