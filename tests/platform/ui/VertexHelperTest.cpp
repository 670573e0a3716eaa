/*
 * Checks the conversion of float colour channels to 0..255 and the way VertexHelper turns a quad
 * into a flat triangle stream and takes it back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/VertexHelper.h"

namespace hw::platform {
namespace {

struct ChannelCase {
    float value;
    int expected;
};

class Color32Test : public ::testing::TestWithParam<ChannelCase> {};

// For 0.5 the product 127.5 rounds up to 128, while 1.5 and -1 stop at 255 and 0.
TEST_P(Color32Test, AChannelIsClampedScaledAndRounded) {
    EXPECT_EQ(Color32::From({GetParam().value, 0, 0, 1}).r, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Channels, Color32Test,
                         ::testing::Values(ChannelCase{0.5f, 128}, ChannelCase{0.2f, 51},
                                           ChannelCase{1.5f, 255}, ChannelCase{-1, 0}));

// A quad is two triangles over four vertices; its stream repeats the shared corners.
TEST(VertexHelperTest, AQuadsTriangleStreamRoundTrips) {
    VertexHelper vh;
    vh.AddUIVertexQuad({UIVertex{{0, 0, 0}, {}, {0, 0}}, UIVertex{{0, 1, 0}, {}, {0, 1}},
                        UIVertex{{1, 1, 0}, {}, {1, 1}}, UIVertex{{1, 0, 0}, {}, {1, 0}}});
    EXPECT_EQ(vh.indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 6u);
    // Entry 3 is corner 2 again, at (1, 1), and entry 5 is corner 0.
    EXPECT_EQ(stream[3].position.x, 1.0f);
    EXPECT_EQ(stream[5].position.y, 0.0f);

    // The stream replaces the quad: 6 vertices, not 4 + 6, and none shared.
    vh.AddUIVertexTriangleStream(stream);
    EXPECT_EQ(vh.currentVertCount(), 6);
    EXPECT_EQ(vh.indices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace hw::platform
