#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/customization/SwatchScroll.h"

using namespace hw::hud;

namespace {

// The skin strip: swatches 150 apart from x = 425 in a 900-wide viewport; the one nearest the middle
// (allowing for the strip's 25-unit lead) is chosen.
struct NearestCase {
    const char* name;
    std::vector<float> anchoredX;
    float contentX;
    int expected;
};

class NearestSkinSwatchTest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestSkinSwatchTest, PicksTheSwatchNearestTheMiddle) {
    EXPECT_EQ(SwatchScroll::NearestSkinSwatch(GetParam().anchoredX, GetParam().contentX, 900),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Strip, NearestSkinSwatchTest,
                         ::testing::Values(NearestCase{"AtRestTheFirst", {425, 575, 725}, 0, 0},
                                           NearestCase{"OneSwatchOn", {425, 575, 725}, -150, 1},
                                           NearestCase{"PastTheEndTheLast", {425, 575, 725}, -900, 2},
                                           NearestCase{"HalfWayTheFirstOfTheTwo", {425, 575, 725}, -75, 0},
                                           NearestCase{"NoSwatches", {}, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The colour column: swatches 130 apart from 350 below the content's top in a 700-high viewport; only
// one within 40 units of the middle counts.
struct MiddleCase {
    const char* name;
    float contentY;
    int expected;
};

class MiddleColourSwatchTest : public ::testing::TestWithParam<MiddleCase> {};

TEST_P(MiddleColourSwatchTest, PicksOnlyASwatchWithinFortyOfTheMiddle) {
    EXPECT_EQ(SwatchScroll::MiddleColourSwatch({-350, -480, -610}, GetParam().contentY, 350),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Column, MiddleColourSwatchTest,
                         ::testing::Values(MiddleCase{"AtRestTheFirst", 0, 0},
                                           MiddleCase{"JustInsideTheBand", 39, 0},
                                           MiddleCase{"BetweenTwoNone", 65, -1},
                                           MiddleCase{"OnTheBandsEdgeNone", 170, -1},
                                           MiddleCase{"TheSecond", 130, 1}, MiddleCase{"TheThird", 270, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tapped skin swatch glides to the middle and 25 past it, on the side it came from.
TEST(SwatchGlideTest, TheSkinStripOvershootsOnTheSideItCameFrom) {
    EXPECT_FLOAT_EQ(SwatchScroll::SkinGlideTarget(425, 725, 900), 450 - 725 + 25);
    EXPECT_FLOAT_EQ(SwatchScroll::SkinGlideTarget(725, 425, 900), 450 - 425 - 25);
    EXPECT_FLOAT_EQ(SwatchScroll::SkinGlideTarget(0, 425, 900), 450 - 425 + 25);  // nothing marked yet
}

// The colour column brings the swatch to the middle, 10 short when the one left was above it.
TEST(SwatchGlideTest, TheColourColumnStopsTenFromTheMiddle) {
    EXPECT_FLOAT_EQ(SwatchScroll::ColourGlideTarget(-350, -480, 700), 480 - 350 - 10);
    EXPECT_FLOAT_EQ(SwatchScroll::ColourGlideTarget(0, 0, 700), -350 + 10);
}

}  // namespace
