/*
 * Checks how points map between the game screen and a window of half its size, and how pictures
 * survive being written to and read from PNG files. The mapping cases run each point into the
 * window and then take that result back to the screen. The PNG calls return false on failure and
 * describe it in the error string.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/window/PngFile.h"
#include "app/window/WindowMapping.h"

namespace hw::app {
namespace {

using platform::Vector2;

struct MapCase {
    const char* name;
    Vector2 screen;  // game pixels, origin bottom-left
    Vector2 window;  // window pixels at half size, origin top-left
};

class WindowMappingTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(WindowMappingTest, ScreenPointsMapIntoTheWindowWithYFlippedAndBack) {
    const MapCase& c = GetParam();
    WindowMapping mapping;
    Vector2 w = mapping.ToWindow(c.screen);
    EXPECT_FLOAT_EQ(c.window.x, w.x);
    EXPECT_FLOAT_EQ(c.window.y, w.y);
    Vector2 back = mapping.ToScreen(w);
    EXPECT_FLOAT_EQ(c.screen.x, back.x);
    EXPECT_FLOAT_EQ(c.screen.y, back.y);
}

// OffCentre by hand: x is 100 / 2 = 50 and y is (1920 - 1500) / 2 = 210; going back, 1920 - 2 *
// 210 = 1500.
INSTANTIATE_TEST_SUITE_P(Cases, WindowMappingTest,
                         ::testing::Values(MapCase{"BottomLeft", {0, 0}, {0, 960}},
                                           MapCase{"TopRight", {1080, 1920}, {540, 0}},
                                           MapCase{"EventButton", {540, 240}, {270, 840}},
                                           MapCase{"OffCentre", {100, 1500}, {50, 210}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowMapping, TheWindowHasThePhonesAspect) {
    WindowMapping mapping;
    EXPECT_EQ(540, mapping.windowWidth());
    EXPECT_EQ(960, mapping.windowHeight());
}

TEST(PngFile, APictureRoundTripsThroughAFile) {
    PngImage picture{3, 2, {}};
    // Red runs 0, 40, up to 200, so no two pixels are equal and a swapped row or column shows in
    // the comparison. The unequal sides do the same for width and height.
    for (int i = 0; i < 6; ++i)
        picture.rgba.insert(picture.rgba.end(), {static_cast<std::uint8_t>(i * 40), 7, 200, 255});
    std::string path = (std::filesystem::temp_directory_path() / "hw_png_roundtrip.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(path, picture, error)) << error;
    PngImage back;
    ASSERT_TRUE(ReadPng(path, back, error)) << error;
    // The picture is in memory by now, so the file can go before the checks.
    std::remove(path.c_str());
    EXPECT_EQ(3, back.width);
    EXPECT_EQ(2, back.height);
    EXPECT_EQ(picture.rgba, back.rgba);
}

TEST(PngFile, RefusesAnEmptyPictureAndAFileThatIsNoPng) {
    std::string error;
    EXPECT_FALSE(WritePng("/tmp/never.png", PngImage{}, error));
    PngImage out;
    EXPECT_FALSE(ReadPng("/nonexistent/x.png", out, error));
    EXPECT_NE(std::string::npos, error.find("/nonexistent/x.png"));
}

}  // namespace
}  // namespace hw::app
