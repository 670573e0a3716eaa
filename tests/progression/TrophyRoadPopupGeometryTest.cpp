#include <gtest/gtest.h>

#include <vector>

#include "progression/trophy_road/TrophyRoadPopupGeometry.h"

using hw::core::TrophyRoadGoalType;
using hw::core::TrophyRoadRewardItem;
using hw::progression::TrophyRoadPopupGeometry;

namespace {

std::vector<TrophyRoadRewardItem> Road(std::vector<std::pair<int, TrophyRoadGoalType>> points) {
    std::vector<TrophyRoadRewardItem> road;
    for (auto [threshold, type] : points) {
        TrophyRoadRewardItem item;
        item.scoreCountToUnlock = threshold;
        item.goalType = type;
        road.push_back(item);
    }
    return road;
}

constexpr auto C = TrophyRoadGoalType::Common;
constexpr auto M = TrophyRoadGoalType::Milestone;

struct SliderCase {
    int score;
    float expected;
};

class SliderPositionTest : public ::testing::TestWithParam<SliderCase> {};

// Steps of 100 with a milestone (size 60, half 30) at the third point: 10, 20, 40(M), 50.
TEST_P(SliderPositionTest, FillsHalfAStepForTheFirstPointAndShortensTheMilestoneSegments) {
    const auto road = Road({{10, C}, {20, C}, {40, M}, {50, C}});
    EXPECT_FLOAT_EQ(TrophyRoadPopupGeometry::SliderPosition(road, GetParam().score, 100, 60),
                    GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Scores, SliderPositionTest,
                         ::testing::Values(SliderCase{0, 0},
                                           SliderCase{5, 25},                // half of the first half step
                                           SliderCase{10, 50},               // on the first point
                                           SliderCase{15, 100},              // half way to the second
                                           SliderCase{30, 150 + 70 * 0.5f},  // towards the milestone
                                           SliderCase{40, 30 + 250},         // on the milestone
                                           SliderCase{45, 30 + 250 + 70 * 0.5f},  // leaving the milestone
                                           SliderCase{50, 350}, SliderCase{900, 350}));  // past the end

TEST(SliderPositionTest, AnEmptyRoadHasNoLength) {
    EXPECT_EQ(TrophyRoadPopupGeometry::SliderPosition({}, 50, 100, 60), 0);
}

struct TopCase {
    float anchoredY;
    int expected;
};

class TopIndexTest : public ::testing::TestWithParam<TopCase> {};

// Ten rows of 100 under a 700 margin: content 1700 high.
TEST_P(TopIndexTest, RoundsHalvesToTheEvenRowAndStaysOnTheRoad) {
    EXPECT_EQ(TrophyRoadPopupGeometry::TopIndex(1700, GetParam().anchoredY, 100, 10), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, TopIndexTest,
                         ::testing::Values(TopCase{0, 9}, TopCase{-500, 9},  // above the top: the last point
                                           TopCase{300, 8},                  // 7.5: the even row above
                                           TopCase{400, 6},                  // 6.5: the even row below
                                           TopCase{350, 7}, TopCase{250, 8},
                                           TopCase{5000, 0}));  // below the bottom: the first

TEST(ForcedWindowTest, EndsAtTheIndexWithoutPassingTheLastPoint) {
    int first = -1;
    int last = -1;
    TrophyRoadPopupGeometry::ForcedWindow(2, 8, 20, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 7);
    TrophyRoadPopupGeometry::ForcedWindow(30, 8, 20, first, last);
    EXPECT_EQ(first, 12);
    EXPECT_EQ(last, 19);
    TrophyRoadPopupGeometry::ForcedWindow(5, 8, 3, first, last);  // a road shorter than the window
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 2);
}

TEST(ScrollTargetTest, ClampsToTheContent) {
    // Ten rows of 100 on a 400 high canvas: row i at 1000 - 100 i - 200, within 0 .. 1300.
    EXPECT_FLOAT_EQ(TrophyRoadPopupGeometry::ScrollTargetForIndex(0, 10, 100, 400), 800);
    EXPECT_FLOAT_EQ(TrophyRoadPopupGeometry::ScrollTargetForIndex(9, 10, 100, 400), 0);
    EXPECT_FLOAT_EQ(TrophyRoadPopupGeometry::ScrollTargetForIndex(-3, 10, 100, 400), 800);
}

TEST(FirstUnclaimedTest, SkipsMilestonesAndStopsAtTheFirstPointNotReached) {
    const auto road = Road({{10, C}, {20, M}, {30, C}, {40, C}});
    auto claimed = [](int i) { return i == 0; };
    auto none = [](int) { return false; };
    EXPECT_EQ(TrophyRoadPopupGeometry::FirstUnclaimedRewardIndex(road, 35, claimed, none, false), 2);
    EXPECT_EQ(TrophyRoadPopupGeometry::FirstUnclaimedRewardIndex(road, 25, claimed, none, false), -1);
    // With the premium road owned an unclaimed premium reward counts too.
    auto all = [](int) { return true; };
    EXPECT_EQ(TrophyRoadPopupGeometry::FirstUnclaimedRewardIndex(road, 35, all, none, true), 0);
    EXPECT_EQ(TrophyRoadPopupGeometry::MilestoneFocusIndex(road, none), 1);
    EXPECT_EQ(TrophyRoadPopupGeometry::MilestoneFocusIndex(road, all), 3);
}

}  // namespace
