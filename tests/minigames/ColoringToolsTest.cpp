#include <gtest/gtest.h>

#include <string>

#include "minigames/coloring/data/ImagesColoringBookData.h"
#include "minigames/coloring/services/TextureComputeJob.h"
#include "minigames/coloring/tools/ColoringBookTools.h"
#include "minigames/coloring/tools/ExtractRegionJob.h"
#include "minigames/coloring/tools/GrowRegionJob.h"
#include "platform/engine/Texture2D.h"

namespace hw::minigames::coloring {
namespace {

using platform::Color;
using platform::Texture2D;
using platform::TextureFormat;

// --- colours, sizes ---------------------------------------------------------------------------------------

TEST(ColoringToolsTest, ColoursMatchWithinTheErrorInRedGreenAndBlueOnly) {
    const Color base{0.5f, 0.5f, 0.5f, 1};
    EXPECT_TRUE(ColoringBookTools::Compare(base, {0.505f, 0.495f, 0.505f, 0}, 0.01f));
    EXPECT_FALSE(ColoringBookTools::Compare(base, {0.52f, 0.5f, 0.5f, 1}, 0.01f));
    EXPECT_FALSE(ColoringBookTools::Compare(base, {0.5f, 0.5f, std::nanf(""), 1}, 0.01f));
    EXPECT_EQ(ColoringBookTools::FindSimilar({0.1f, 0.1f, 0.1f, 1}, {base}, 0.01f).r, 0.1f);
}

struct CountCase {
    int pixels;
    int downscale;
    int full;
};

class ColoringSizesTest : public ::testing::TestWithParam<CountCase> {};

// The counting factor grows with a region's size; a region counts as full at a share of its pixels,
// rounded to the nearest whole pixel with halves to the even one.
TEST_P(ColoringSizesTest, FactorAndFullCountFollowTheRegionsSize) {
    EXPECT_EQ(ColoringBookTools::GetDownscaleValue(GetParam().pixels), GetParam().downscale);
    EXPECT_EQ(ColoringBookTools::GetPixelErrorSize(GetParam().pixels), GetParam().full);
}

INSTANTIATE_TEST_SUITE_P(Counts, ColoringSizesTest,
                         ::testing::Values(CountCase{0, 1, 0}, CountCase{10, 1, 9}, CountCase{1000, 1, 920},
                                           CountCase{1023, 1, 941}, CountCase{1024, 1, 963},
                                           CountCase{1025, 1, 964}, CountCase{65535, 1, 64552},
                                           CountCase{65536, 2, 64881}, CountCase{1048575, 4, 1038089},
                                           CountCase{16777215, 16, 16609443},
                                           CountCase{16777216, 32, 16609444}));

// The palette lists the regions' colours by first appearance; near-equal colours and colours that differ
// only in alpha share a place and a number.
TEST(ColoringBookDataTest, ThePaletteIsInOrderOfFirstAppearance) {
    ImagesColoringBookData book;
    for (Color c : {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, Color{1, 0.005f, 0, 0.3f}, Color{0, 1, 0, 1}}) {
        RegionData region;
        region.mainColor = c;
        book.regions.push_back(region);
    }
    ASSERT_EQ(book.Colors().size(), 3u);
    EXPECT_EQ(book.ColorIndex({0, 1, 0, 1}), 2);
    EXPECT_EQ(book.ColorIndex({1, 0, 0, 0}), 0);
    EXPECT_EQ(book.ColorIndex({0.5f, 0.5f, 0.5f, 1}), -1);
}

// --- the counter and the texture helpers ----------------------------------------------------------------

TEST(ColoringCountingTest, TheWorkerCountsEveryLitByte) {
    Texture2D mask("m", 4, 2, TextureFormat::R8);
    const int bytes[8] = {0, 5, 0, 0, 0, 0, 1, 255};
    for (int i = 0; i < 8; ++i) mask.SetPixel(i % 4, i / 4, {bytes[i] / 255.0f, 0, 0, 1});
    TextureComputeJob counter;
    EXPECT_EQ(counter.CountPixels(mask), 3u);
}

TEST(ColoringCountingTest, AShrunkMaskIsTheInputDividedRoundingDownButNeverEmpty) {
    Texture2D input("i", 130, 61, TextureFormat::RGBA32);
    auto shrunk = ColoringBookTools::GetDownscaleTexture(input, Color::White(), 4);
    EXPECT_EQ(shrunk->width(), 32);
    EXPECT_EQ(shrunk->height(), 15);
    Texture2D sliver("s", 3, 200, TextureFormat::RGBA32);
    auto thin = ColoringBookTools::GetDownscaleTexture(sliver, Color::White(), 4);
    EXPECT_EQ(thin->width(), 1);
}

TEST(ColoringCountingTest, APixelBelongsToTheShapeAboveATenthOfCoverage) {
    Texture2D shape("s", 2, 1, TextureFormat::RGBA32);
    shape.SetPixel(0, 0, {1, 1, 1, 25 / 255.0f});
    shape.SetPixel(1, 0, {1, 1, 1, 26 / 255.0f});
    EXPECT_FALSE(ColoringBookTools::TextureHavePixelAt(shape, {0, 0}));
    EXPECT_TRUE(ColoringBookTools::TextureHavePixelAt(shape, {1, 0}));
    EXPECT_TRUE(ColoringBookTools::TextureHavePixelAt(shape, {2, 0}));  // one past the edge reads the edge
}

// --- cutting regions ------------------------------------------------------------------------------------

std::vector<Color> Picture(const std::vector<std::string>& rows) {
    // Rows top first, as written; '#' is red, '.' white.
    std::vector<Color> out;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        for (char c : *row) out.push_back(c == '#' ? Color{1, 0, 0, 1} : Color::White());
    return out;
}

ExtractRegionJob::Result Extract(const std::vector<std::string>& rows, platform::Vector2Int seed) {
    ExtractRegionJob job;
    job.Init();
    job.input = Picture(rows);
    job.inputTextureSize = {static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    job.targetLocation = seed;
    job.Execute();
    return job.GetJobResult();
}

TEST(RegionToolsTest, ARegionIsTheEdgeConnectedAreaOfTheSeedsColour) {
    auto alone = Extract({"...", ".#.", "..."}, {1, 1});
    EXPECT_EQ(alone.pixelCount, 1);
    EXPECT_EQ(alone.texture->width(), 1);
    EXPECT_EQ(alone.textureLocation, (platform::Vector2Int{1, 1}));
    // A ring: the box around it, its hole transparent and not counted.
    auto ring = Extract({"###", "#.#", "###"}, {0, 0});
    EXPECT_EQ(ring.pixelCount, 8);
    EXPECT_EQ(ring.texture->width(), 3);
    EXPECT_EQ(ring.texture->GetPixel(1, 1).a, 0.0f);
    // Touching only at a corner: two regions.
    EXPECT_EQ(Extract({"#.", ".#"}, {0, 1}).pixelCount, 1);
}

TEST(RegionToolsTest, GrowingPadsTheShapeAndWidensItByAPixelOnEverySide) {
    GrowRegionJob grow;
    grow.input = {Color::White(), {1, 1, 1, 0.05f}};
    grow.textureSize = {2, 1};
    grow.extentMin = grow.extentMax = {1, 1};
    grow.Init();
    grow.Execute();
    auto result = grow.GetResults();
    ASSERT_EQ(result.texture->width(), 4);
    ASSERT_EQ(result.texture->height(), 3);
    // A cross around the one opaque pixel; the faint one is not grown.
    const char* expected[3] = {".#..", "###.", ".#.."};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(result.texture->GetPixel(x, y).a > 0.5f, expected[y][x] == '#') << x << "," << y;
}

}  // namespace
}  // namespace hw::minigames::coloring
