#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

#include "platform/engine/ImageConversion.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/TextureRaster.h"

namespace hw::platform {
namespace {

struct FormatCase {
    const char* name;
    TextureFormat format;
    Color written;
    Color read;
};

class TextureFormatTest : public ::testing::TestWithParam<FormatCase> {};

// A value is kept at the format's precision; a mask keeps its red channel only.
TEST_P(TextureFormatTest, KeepsAValueAtItsFormatsPrecision) {
    const FormatCase& c = GetParam();
    Texture2D texture("t", 3, 2, c.format);
    texture.SetPixel(2, 1, c.written);
    Color got = texture.GetPixel(2, 1);
    EXPECT_NEAR(got.r, c.read.r, 1e-3f);
    EXPECT_NEAR(got.g, c.read.g, 1e-3f);
    EXPECT_NEAR(got.b, c.read.b, 1e-3f);
    EXPECT_NEAR(got.a, c.read.a, 1e-3f);
    // Outside the picture the nearest edge pixel reads, and a write does nothing.
    texture.SetPixel(5, 5, Color::White());
    EXPECT_EQ(texture.GetPixel(9, 9), got);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, TextureFormatTest,
    ::testing::Values(
        FormatCase{"Mask", TextureFormat::R8, {0.5f, 0.9f, 0.9f, 0.2f}, {128 / 255.0f, 0, 0, 1}},
        FormatCase{"FourBits", TextureFormat::ARGB4444, {0.5f, 0.03f, 1, 0.6f}, {0.5333f, 0, 1, 0.6f}},
        FormatCase{
            "EightBits", TextureFormat::RGBA32, {0.5f, 0.25f, 1, 0}, {128 / 255.0f, 64 / 255.0f, 1, 0}},
        FormatCase{"Floats", TextureFormat::RGBAFloat, {0.123f, 2, -1, 0.5f}, {0.123f, 2, -1, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextureTest, ChangesCountInItsVersionAndEveryTextureHasItsOwnId) {
    Texture2D a("a", 2, 2), b("b", 2, 2);
    EXPECT_NE(a.id(), b.id());
    auto before = a.version();
    a.Fill(Color::White());
    EXPECT_GT(a.version(), before);
    EXPECT_EQ(a.GetPixel(1, 1), Color::White());
}

// --- PNG ------------------------------------------------------------------------------------------------

TEST(ImageConversionTest, AMaskAndAColourPictureReadBackAsTheyWereWritten) {
    for (TextureFormat format : {TextureFormat::R8, TextureFormat::RGBA32}) {
        Texture2D picture("p", 5, 3, format);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) picture.SetPixel(x, y, {x * 0.2f, y * 0.4f, 0.5f, 1});
        std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(picture);
        ASSERT_FALSE(png.empty());
        Texture2D back("b", 1, 1, format);
        std::string error;
        ASSERT_TRUE(ImageConversion::LoadImage(back, png, error)) << error;
        ASSERT_EQ(back.width(), 5);
        ASSERT_EQ(back.height(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(back.GetPixel(x, y), picture.GetPixel(x, y)) << x << "," << y;
    }
}

std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
    return static_cast<std::uint32_t>(crc32(0, data, static_cast<uInt>(size)));
}

// A file that is no PNG, is cut short, or claims a picture larger than the limit is refused, and the
// texture keeps what it had.
TEST(ImageConversionTest, RefusesWhatIsNoWholePngOrTooLarge) {
    Texture2D small("s", 1, 1, TextureFormat::R8);
    std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(small);
    std::vector<std::uint8_t> huge = png;
    // The header chunk's width and height (bytes 16..23), with its checksum over type and data redone.
    for (int i = 0; i < 4; ++i) huge[16 + i] = huge[20 + i] = i == 1 ? 0x20 : 0;  // 8192 x 8192
    std::uint32_t crc = Crc(&huge[12], 17);
    for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'p', 'n', 'g'};
    for (const auto* bytes : {&huge, &cut, &text}) {
        Texture2D target("t", 2, 2, TextureFormat::R8);
        target.Fill(Color::White());
        std::string error;
        EXPECT_FALSE(ImageConversion::LoadImage(target, *bytes, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(target.width(), 2);
        EXPECT_EQ(target.GetPixel(0, 0).r, 1.0f);
    }
}

// --- raster ---------------------------------------------------------------------------------------------

// A quad of two triangles over a world rect fills exactly the pixels whose centres it covers, and the
// pixels along its diagonal are drawn once (a half-transparent paint shows no darker seam).
TEST(TextureRasterTest, AQuadCoversThePixelCentresInsideItOnce) {
    Texture2D target("t", 8, 8, TextureFormat::RGBA32);
    target.Fill(Color::Black());
    Mesh quad;
    quad.vertices = {{2, 2, 0}, {2, 6, 0}, {6, 6, 0}, {6, 2, 0}};
    quad.triangles = {0, 1, 2, 0, 2, 3};
    TextureRaster::DrawMesh(target, quad, Matrix4x4::Identity(), {0, 0, 8, 8}, [](Vector2) {
        return Color{1, 1, 1, 0.5f};
    });
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
            EXPECT_NEAR(target.GetPixel(x, y).r, inside ? 0.5f : 0.0f, 0.01f) << x << "," << y;
        }
}

TEST(TextureRasterTest, ABlitStretchesTheSourceOverTheTargetThroughTheShader) {
    Texture2D source("s", 4, 2, TextureFormat::RGBA32);
    source.SetPixel(3, 1, Color::White());
    Texture2D target("t", 2, 1, TextureFormat::R8);
    TextureRaster::Blit(source, target, [](Color c, Vector2) { return Color{c.r, 0, 0, 1}; });
    EXPECT_EQ(target.GetPixel(0, 0).r, 0.0f);
    EXPECT_EQ(target.GetPixel(1, 0).r, 1.0f);  // the nearest source pixel to its centre: (3, 1)
}

}  // namespace
}  // namespace hw::platform
