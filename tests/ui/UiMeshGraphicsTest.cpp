/*
 * Checks the geometry that custom UI graphics and mesh effects produce, vertex by vertex. Most
 * tests put a component on a 300 x 100 element, build its mesh into the fixture's vertex helper,
 * and compare positions, texture coordinates, colours and indices with values worked out by hand.
 * The expected numbers therefore depend on the element's size and centred pivot, and on the order
 * in which a graphic emits its vertices. The trail needs the frame loop as well, since its points
 * come and go with time, and the road slider is judged by its state rather than by a mesh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VertexHelper.h"
#include "ui/graphics/GradientGraphic.h"
#include "ui/graphics/UIFixedCenterSlicedImage.h"
#include "ui/graphics/UILinerGradient.h"
#include "ui/graphics/UIMeshGraphic.h"
#include "ui/graphics/UIMirrorImage.h"
#include "ui/graphics/UIRectNormalizedUV.h"
#include "ui/graphics/UIRoadSlider.h"
#include "ui/graphics/UIScaleBySiseFitter.h"
#include "ui/graphics/UIScaleUV.h"
#include "ui/graphics/UITrailGraphic.h"

namespace hw::ui {
namespace {

using platform::Color;
using platform::Color32;
using platform::Vector2;
using platform::VertexHelper;

// Drops z, so that a flat position can be compared in one expression. The index is not checked,
// which is why tests assert the vertex count first wherever a mesh might come out short.
Vector2 At(const VertexHelper& vh, int i) {
    return {vh.vertices()[i].position.x, vh.vertices()[i].position.y};
}
Vector2 Uv(const VertexHelper& vh, int i) {
    return {vh.vertices()[i].uv0.x, vh.vertices()[i].uv0.y};
}

class UiMeshGraphicsTest : public ::testing::Test {
  protected:
    // A 300 x 100 element centred on its pivot: x from -150 to 150, y from -50 to 50.
    platform::RectTransform& Element() {
        // Each call makes a new node, so a test that needs the same element twice has to keep the
        // reference.
        platform::RectTransform& rect = platform::UiFactory::CreateNode("Element");
        rect.SetSizeDelta({300, 100});
        return rect;
    }

    platform::FrameLoop loop_;
    VertexHelper vh_;
};

// Borders of 20 and a 40 x 40 texel centre: 20-unit corners and a 40 x 40 centre in the middle.
TEST_F(UiMeshGraphicsTest, TheSlicedImageKeepsItsCornersAndItsCentreSize) {
    auto& image = Element().gameObject().AddComponent<UIFixedCenterSlicedImage>();
    image.SetSprite("panel");
    platform::SpriteGeometry sprite;
    sprite.textureWidth = sprite.textureHeight = 80;
    // The rectangle is x, y, width and height, so the far corner of the centre is 0.25 + 0.5 =
    // 0.75, the value expected for vertex 34.
    sprite.innerUV = {0.25f, 0.25f, 0.5f, 0.5f};
    sprite.border = {20, 20, 20, 20};
    // The image keeps a bare pointer to this local, so the sprite has to stay alive until the last
    // build.
    image.spriteGeometry = &sprite;
    platform::MeshEffect::BuildMesh(image, vh_);
    // Nine quads with four vertices of their own give 36 vertices, and six indices for each give
    // 54. Quad q starts at vertex 4 * q, so the centre, the ninth, starts at 32.
    ASSERT_EQ(vh_.currentVertCount(), 36);
    EXPECT_EQ(vh_.currentIndexCount(), 54);
    // Corner 1 and its texture corner.
    EXPECT_EQ(At(vh_, 0), (Vector2{-150, -50}));
    // The 20-unit border moves the corner's inner point to -150 + 20 = -130 and -50 + 20 = -30.
    EXPECT_EQ(At(vh_, 2), (Vector2{-130, -30}));
    EXPECT_EQ(Uv(vh_, 2), (Vector2{0.25f, 0.25f}));
    // The centre, last: bottom-left and top-right.
    EXPECT_EQ(At(vh_, 32), (Vector2{-20, -20}));
    EXPECT_EQ(At(vh_, 34), (Vector2{20, 20}));
    EXPECT_EQ(Uv(vh_, 34), (Vector2{0.75f, 0.75f}));
    // The right edge runs from the centre to the rect's edge.
    EXPECT_EQ(At(vh_, 28), (Vector2{20, -30}));
    // The edge spans y from -30 to 30, the height left between two 20-unit corners, and takes up
    // all the extra width from 20 to 150. The centre keeps its size because the edges do the
    // stretching.
    EXPECT_EQ(At(vh_, 30), (Vector2{150, 30}));
    // Indices 3 to 5 are the first quad's second triangle, which starts at the inner corner and
    // closes at vertex 0.
    EXPECT_EQ(vh_.indices()[3], 2);
    EXPECT_EQ(vh_.indices()[5], 0);
}

TEST_F(UiMeshGraphicsTest, AGradientNeedsTwoKeysAndTintsByTheElementsColour) {
    auto& gradient = Element().gameObject().AddComponent<UILinerGradient>();
    // A single colour key has nothing to blend towards, so the graphic emits no vertices.
    gradient.gradient.SetKeys({{Color(1, 0, 0), 0}}, {{1, 0}});
    platform::MeshEffect::BuildMesh(gradient, vh_);
    EXPECT_EQ(vh_.currentVertCount(), 0);

    gradient.gradient.SetKeys({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {1, 1}});
    gradient.horizontal = true;
    gradient.SetColor({1, 1, 1, 0.5f});
    platform::MeshEffect::BuildMesh(gradient, vh_);
    ASSERT_EQ(vh_.currentVertCount(), 4);
    // Vertices come in bottom and top pairs from left to right, which makes 1 the top-left and 2
    // the bottom-right. Both triangles share the edge between them.
    EXPECT_EQ(vh_.indices(), (std::vector<int>{0, 2, 1, 1, 2, 3}));
    EXPECT_EQ(At(vh_, 0), (Vector2{-150, -50}));
    EXPECT_EQ(At(vh_, 1), (Vector2{-150, 50}));
    EXPECT_EQ(At(vh_, 3), (Vector2{150, 50}));
    // The key's alpha of 1 times the element's 0.5 is 127.5 out of 255, rounded up to 128.
    EXPECT_EQ(vh_.vertices()[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(vh_.vertices()[2].color, (Color32{0, 0, 255, 128}));
}

// On a full-sprite image, the left half shows the sprite and the right half its mirror image.
TEST_F(UiMeshGraphicsTest, TheHorizontalMirrorShowsThePictureAndItsMirrorImage) {
    platform::GameObject& element = Element().gameObject();
    auto& image = element.AddComponent<platform::Image>();
    element.AddComponent<UIMirrorImage>();
    platform::MeshEffect::BuildMesh(image, vh_);
    // The plain image is one quad. The mirror writes each half as two separate triangles, six
    // vertices apiece, so the right half starts at vertex 6.
    ASSERT_EQ(vh_.currentVertCount(), 12);
    EXPECT_EQ(At(vh_, 0), (Vector2{-150, -50}));
    EXPECT_EQ(At(vh_, 2), (Vector2{0, 50}));
    EXPECT_EQ(Uv(vh_, 0), (Vector2{0, 0}));
    // The left half is only 150 units wide but still carries the whole picture, so u already
    // reaches 1 at x = 0.
    EXPECT_EQ(Uv(vh_, 2), (Vector2{1, 1}));
    EXPECT_EQ(At(vh_, 6), (Vector2{0, -50}));
    EXPECT_EQ(Uv(vh_, 6), (Vector2{1, 0}));  // the right half starts where the picture ends
    // Across the right half u falls from 1 back to 0, which turns the picture round; v is
    // unchanged.
    EXPECT_EQ(Uv(vh_, 8), (Vector2{0, 1}));
}

TEST_F(UiMeshGraphicsTest, NormalisedUvFollowsThePlaceInTheRect) {
    platform::GameObject& element = Element().gameObject();
    auto& image = element.AddComponent<platform::Image>();
    element.AddComponent<UIScaleUV>();  // without a sprite it does nothing
    element.AddComponent<UIRectNormalizedUV>();
    platform::MeshEffect::BuildMesh(image, vh_);
    EXPECT_EQ(At(vh_, 0), (Vector2{-150, -50}));
    EXPECT_EQ(Uv(vh_, 0), (Vector2{0, 0}));
    // The coordinates are (x + 150) / 300 and (y + 50) / 100, so the top-left vertex at (-150, 50)
    // gets (0, 1).
    EXPECT_EQ(Uv(vh_, 1), (Vector2{0, 1}));
    EXPECT_EQ(Uv(vh_, 2), (Vector2{1, 1}));
}

TEST_F(UiMeshGraphicsTest, TheUvZoomGrowsTheElementAndShowsMoreOfTheTexture) {
    platform::GameObject& element = Element().gameObject();
    auto& image = element.AddComponent<platform::Image>();
    image.SetSprite("photo");
    auto& zoom = element.AddComponent<UIScaleUV>();
    zoom.scale = 2;
    zoom.spriteGeometry.outerUV = {0.25f, 0.25f, 0.5f, 0.5f};
    // The quad is written by hand and passed straight to ModifyMesh, so that its texture
    // coordinates match the sprite's part of the texture exactly.
    platform::VertexHelper quad;
    quad.AddUIVertexQuad({platform::UIVertex{{-150, -50, 0}, {}, {0.25f, 0.25f}},
                          platform::UIVertex{{-150, 50, 0}, {}, {0.25f, 0.75f}},
                          platform::UIVertex{{150, 50, 0}, {}, {0.75f, 0.75f}},
                          platform::UIVertex{{150, -50, 0}, {}, {0.75f, 0.25f}}});
    zoom.ModifyMesh(quad);
    EXPECT_EQ(At(quad, 0), (Vector2{-300, -100}));
    // The zoom works from the middle of the sprite's area, 0.5: 0.5 + (0.25 - 0.5) * 2 = 0 on the
    // near side and 0.5 + (0.75 - 0.5) * 2 = 1 on the far side.
    EXPECT_EQ(Uv(quad, 0), (Vector2{0, 0}));
    EXPECT_EQ(Uv(quad, 2), (Vector2{1, 1}));
}

TEST_F(UiMeshGraphicsTest, AMeshIsStretchedIntoTheRectAndItsUvIntoTheSprite) {
    auto& graphic = Element().gameObject().AddComponent<UIMeshGraphic>();
    platform::Mesh mesh;
    // The mesh's bounds are 2 wide and 1 high. The point (2, 0) is at the full width and zero
    // height, so it lands on (150, -50).
    mesh.vertices = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}};
    mesh.triangles = {0, 1, 2, 0};  // a trailing index that makes no triangle is dropped
    graphic.mesh = &mesh;
    platform::MeshEffect::BuildMesh(graphic, vh_);
    ASSERT_EQ(vh_.currentVertCount(), 3);
    EXPECT_EQ(vh_.indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(At(vh_, 1), (Vector2{150, -50}));
    EXPECT_EQ(At(vh_, 2), (Vector2{150, 50}));
    EXPECT_EQ(Uv(vh_, 2), (Vector2{1, 1}));

    platform::SpriteGeometry sprite;
    sprite.outerUV = {0.5f, 0.5f, 0.5f, 0.5f};
    graphic.sprite = &sprite;
    platform::MeshEffect::BuildMesh(graphic, vh_);
    // Vertex 1 sits at (1, 0) of the bounds. Inside an area that starts at 0.5 and is 0.5 wide and
    // high, that becomes (0.5 + 0.5, 0.5 + 0).
    EXPECT_EQ(Uv(vh_, 1), (Vector2{1, 0.5f}));

    // The mesh is changed in place and read again at the next build. Its height is now zero, so
    // scaling by it would divide by zero; the graphic draws nothing instead.
    mesh.vertices = {{0, 0, 0}, {2, 0, 0}, {3, 0, 0}};  // flat: nothing to stretch
    platform::MeshEffect::BuildMesh(graphic, vh_);
    EXPECT_EQ(vh_.currentVertCount(), 0);
}

TEST_F(UiMeshGraphicsTest, TheFitterScalesTheElementToTheCanvasLongerSide) {
    platform::RectTransform& canvas = platform::UiFactory::CreateNode("Canvas");
    canvas.SetSizeDelta({1080, 1920});
    platform::RectTransform& element = platform::UiFactory::CreateNode("Picture");
    element.SetSizeDelta({100, 200});
    auto& image = element.gameObject().AddComponent<platform::Image>();
    element.gameObject().AddComponent<UIScaleBySiseFitter>().canvas = &canvas;
    platform::MeshEffect::BuildMesh(image, vh_);
    // The longer side decides: 1920 / 200 = 9.6. The widths would have given 1080 / 100 = 10.8.
    EXPECT_FLOAT_EQ(element.localScale().x, 9.6f);
    EXPECT_FLOAT_EQ(element.localScale().z, 1.0f);
    EXPECT_EQ(vh_.currentVertCount(), 4);  // the mesh is left as it is
}

// A target that stands still keeps one point, renewed as it expires, and draws nothing; a moving one
// leaves a ribbon of two vertices per point.
TEST_F(UiMeshGraphicsTest, TheTrailFollowsAMovingTargetAndForgetsOldPoints) {
    auto& canvas = platform::UiFactory::CreateCanvas("Hud");
    platform::RectTransform& own = platform::UiFactory::CreateNode("Trail", &canvas.transform());
    platform::UiFactory::Stretch(own);
    platform::RectTransform& target = platform::UiFactory::CreateNode("Coin", &canvas.transform());
    target.SetSizeDelta({10, 10});
    auto& trail = own.gameObject().AddComponent<UITrailGraphic>();
    trail.target = &target;
    // Twenty ticks of 0.05 s make one second, long enough for the single point to expire and be
    // renewed.
    for (int i = 0; i < 20; ++i) {
        loop_.Tick(0.05f);
        EXPECT_LE(trail.points.size(), 1u);
    }
    platform::MeshEffect::BuildMesh(trail, vh_);
    EXPECT_EQ(vh_.currentVertCount(), 0);

    // The target moves 20 units before each tick, to 20, 40 and 60, so every tick sees it in a new
    // place and adds a point.
    for (int i = 1; i <= 3; ++i) {
        target.SetAnchoredPosition({static_cast<float>(i) * 20, 0});
        loop_.Tick(0.05f);
    }
    ASSERT_GE(trail.points.size(), 3u);
    EXPECT_TRUE(trail.IsMeshDirty());
    platform::MeshEffect::BuildMesh(trail, vh_);
    // Neighbouring points share their vertices: three points give 6 vertices and two segments of 6
    // indices, which is 12.
    EXPECT_EQ(vh_.currentVertCount(), 2 * static_cast<int>(trail.points.size()));
    EXPECT_EQ(vh_.currentIndexCount(), 6 * (static_cast<int>(trail.points.size()) - 1));
    loop_.RunFor(0.5, 0.05f);
    EXPECT_LE(trail.points.size(), 1u);
}

// Five points of 40: a value of 100 fills 100 units, puts the handle there and lights point 2; 200 is past
// the last point and leaves it lit.
TEST_F(UiMeshGraphicsTest, TheRoadFillsToItsValueAndLightsThePointUnderIt) {
    platform::RectTransform& track = platform::UiFactory::CreateNode("Road");
    auto& road = track.gameObject().AddComponent<UIRoadSlider>();
    road.rectTransform = &track;
    road.baseContainer = &platform::UiFactory::CreateNode("Base", &track);
    road.filledContainer = &platform::UiFactory::CreateNode("Filled", &track);
    // Both anchors lie on the track's bottom edge and the pivot is at the bottom middle, so the
    // layers take the track's width and grow upwards from its start.
    for (platform::RectTransform* layer : {road.baseContainer, road.filledContainer}) {
        layer->SetAnchors({0, 0}, {1, 0});
        layer->SetPivot({0.5f, 0});
    }
    road.handleTransform = &platform::UiFactory::CreateNode("Handle", &track);
    road.baseSprite = "road";
    road.baseStartSprite = "road_start";
    road.baseActiveSprite = "road_on";
    road.filledSprite = "fill";
    road.filledActiveSprite = "fill_on";
    // The sprite names and containers must be set before this call, since it creates the points
    // and gives them their first sprites.
    road.Initialize(5);
    ASSERT_EQ(road.Points().size(), 5u);
    EXPECT_FLOAT_EQ(track.rect().height, 200.0f);
    EXPECT_EQ(road.Points()[0].baseImage->sprite(), "road_start");

    road.SetValue(100);
    EXPECT_FLOAT_EQ(road.Value(), 100.0f);
    // Five points of 40 make a road of 200, so 100 is exactly half of it.
    EXPECT_FLOAT_EQ(road.NormalizedValue(), 0.5f);
    EXPECT_EQ(road.handleTransform->anchoredPosition(), (Vector2{0, 100}));
    // 100 / 40 = 2.5, and the whole part is the index of the point.
    EXPECT_EQ(road.ActiveIndex(), 2);
    EXPECT_EQ(road.Points()[2].baseImage->sprite(), "road_on");
    EXPECT_EQ(road.Points()[2].filledImage->sprite(), "fill_on");
    road.SetValue(200);
    EXPECT_EQ(road.ActiveIndex(), 2);
    // A negative value is clamped to 0. That lights point 0 and gives point 2 its normal sprite
    // back, so one point at a time stays lit.
    road.SetValue(-30);
    EXPECT_FLOAT_EQ(road.Value(), 0.0f);
    EXPECT_EQ(road.ActiveIndex(), 0);
    EXPECT_EQ(road.Points()[2].baseImage->sprite(), "road");
}

// One layout of the gradient mesh. A smoothness of n cuts the rect into n x n cells with shared
// vertices, (n + 1) * (n + 1) in all: 4 for one cell and 25 for four.
struct CornerCase {
    const char* name;
    int smoothness;
    int vertices;
};

class GradientGraphicTest : public UiMeshGraphicsTest, public ::testing::WithParamInterface<CornerCase> {};

// Every vertex takes the bilinear colour of its place: the corners their own, the middle the average.
TEST_P(GradientGraphicTest, EveryVertexTakesTheColourOfItsPlace) {
    auto& graphic = Element().gameObject().AddComponent<GradientGraphic>();
    graphic.bottomLeftColor = {1, 0, 0, 1};
    graphic.bottomRightColor = {0, 1, 0, 1};
    graphic.topLeftColor = {0, 0, 1, 1};
    graphic.topRightColor = {1, 1, 1, 1};
    graphic.gradientSmoothness = GetParam().smoothness;
    platform::MeshEffect::BuildMesh(graphic, vh_);
    ASSERT_EQ(vh_.currentVertCount(), GetParam().vertices);
    for (const platform::UIVertex& v : vh_.vertices()) {
        // Turns a position back into its place from 0 to 1: x = 0 gives (0 + 150) / 300 = 0.5.
        const float u = (v.position.x + 150) / 300, w = (v.position.y + 50) / 100;
        EXPECT_EQ(v.color, Color32::From(graphic.ColorAt(u, w))) << u << "," << w;
    }
    // In both layouts the first vertex is the bottom-left corner and the last is the top-right
    // one.
    EXPECT_EQ(vh_.vertices().front().color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(vh_.vertices().back().color, (Color32{255, 255, 255, 255}));
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, GradientGraphicTest,
                         ::testing::Values(CornerCase{"OneQuad", 1, 4}, CornerCase{"Grid", 4, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiMeshGraphicsTest, ASlicedGradientFollowsTheSpriteBordersAndAsksForItsSize) {
    auto& graphic = Element().gameObject().AddComponent<GradientGraphic>();
    platform::SpriteGeometry sprite;
    sprite.textureWidth = sprite.textureHeight = 80;
    sprite.innerUV = {0.25f, 0.25f, 0.5f, 0.5f};
    sprite.border = {20, 20, 20, 20};
    sprite.pixelsPerUnit = 200;  // two pixels to a canvas unit
    graphic.sprite = &sprite;
    graphic.useSlicedSprite = true;
    graphic.fillCenter = false;
    platform::MeshEffect::BuildMesh(graphic, vh_);
    // Here the nine cells share a 4 x 4 grid of vertices, 16 in all, unlike the sliced image above
    // with its separate quads.
    ASSERT_EQ(vh_.currentVertCount(), 16);
    EXPECT_EQ(vh_.currentIndexCount(), 8 * 6);    // no centre
    // Vertex 5 is in the second row and second column of that grid. The border of 20 pixels is 10
    // units at this density: -150 + 10 = -140.
    EXPECT_EQ(At(vh_, 5), (Vector2{-140, -40}));  // the inner corner, 10 units in
    EXPECT_EQ(Uv(vh_, 5), (Vector2{0.25f, 0.25f}));
    // 80 texture pixels at two to a unit ask for a width of 40.
    EXPECT_FLOAT_EQ(graphic.preferredWidth(), 40.0f);
    EXPECT_FLOAT_EQ(graphic.flexibleWidth(), -1.0f);
}

}  // namespace
}  // namespace hw::ui
