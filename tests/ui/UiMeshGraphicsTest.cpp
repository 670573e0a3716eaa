#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Gradient.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VertexHelper.h"
#include "ui/graphics/UIFixedCenterSlicedImage.h"
#include "ui/graphics/UILinerGradient.h"
#include "ui/graphics/UIMirrorImage.h"
#include "ui/graphics/UIRectNormalizedUV.h"
#include "ui/graphics/UIScaleUV.h"

namespace hw::ui {
namespace {

using platform::Color;
using platform::Color32;
using platform::Vector2;
using platform::VertexHelper;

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
    sprite.innerUV = {0.25f, 0.25f, 0.5f, 0.5f};
    sprite.border = {20, 20, 20, 20};
    image.spriteGeometry = &sprite;
    platform::MeshEffect::BuildMesh(image, vh_);
    ASSERT_EQ(vh_.currentVertCount(), 36);
    EXPECT_EQ(vh_.currentIndexCount(), 54);
    // Corner 1 and its texture corner.
    EXPECT_EQ(At(vh_, 0), (Vector2{-150, -50}));
    EXPECT_EQ(At(vh_, 2), (Vector2{-130, -30}));
    EXPECT_EQ(Uv(vh_, 2), (Vector2{0.25f, 0.25f}));
    // The centre, last: bottom-left and top-right.
    EXPECT_EQ(At(vh_, 32), (Vector2{-20, -20}));
    EXPECT_EQ(At(vh_, 34), (Vector2{20, 20}));
    EXPECT_EQ(Uv(vh_, 34), (Vector2{0.75f, 0.75f}));
    // The right edge runs from the centre to the rect's edge.
    EXPECT_EQ(At(vh_, 28), (Vector2{20, -30}));
    EXPECT_EQ(At(vh_, 30), (Vector2{150, 30}));
    EXPECT_EQ(vh_.indices()[3], 2);
    EXPECT_EQ(vh_.indices()[5], 0);
}

TEST_F(UiMeshGraphicsTest, AGradientNeedsTwoKeysAndTintsByTheElementsColour) {
    auto& gradient = Element().gameObject().AddComponent<UILinerGradient>();
    gradient.gradient.SetKeys({{Color(1, 0, 0), 0}}, {{1, 0}});
    platform::MeshEffect::BuildMesh(gradient, vh_);
    EXPECT_EQ(vh_.currentVertCount(), 0);

    gradient.gradient.SetKeys({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {1, 1}});
    gradient.horizontal = true;
    gradient.SetColor({1, 1, 1, 0.5f});
    platform::MeshEffect::BuildMesh(gradient, vh_);
    ASSERT_EQ(vh_.currentVertCount(), 4);
    EXPECT_EQ(vh_.indices(), (std::vector<int>{0, 2, 1, 1, 2, 3}));
    EXPECT_EQ(At(vh_, 0), (Vector2{-150, -50}));
    EXPECT_EQ(At(vh_, 1), (Vector2{-150, 50}));
    EXPECT_EQ(At(vh_, 3), (Vector2{150, 50}));
    EXPECT_EQ(vh_.vertices()[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(vh_.vertices()[2].color, (Color32{0, 0, 255, 128}));
}

// On a full-sprite image, the left half shows the sprite and the right half its mirror image.
TEST_F(UiMeshGraphicsTest, TheHorizontalMirrorShowsThePictureAndItsMirrorImage) {
    platform::GameObject& element = Element().gameObject();
    auto& image = element.AddComponent<platform::Image>();
    element.AddComponent<UIMirrorImage>();
    platform::MeshEffect::BuildMesh(image, vh_);
    ASSERT_EQ(vh_.currentVertCount(), 12);
    EXPECT_EQ(At(vh_, 0), (Vector2{-150, -50}));
    EXPECT_EQ(At(vh_, 2), (Vector2{0, 50}));
    EXPECT_EQ(Uv(vh_, 0), (Vector2{0, 0}));
    EXPECT_EQ(Uv(vh_, 2), (Vector2{1, 1}));
    EXPECT_EQ(At(vh_, 6), (Vector2{0, -50}));
    EXPECT_EQ(Uv(vh_, 6), (Vector2{1, 0}));  // the right half starts where the picture ends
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
    platform::VertexHelper quad;
    quad.AddUIVertexQuad({platform::UIVertex{{-150, -50, 0}, {}, {0.25f, 0.25f}},
                          platform::UIVertex{{-150, 50, 0}, {}, {0.25f, 0.75f}},
                          platform::UIVertex{{150, 50, 0}, {}, {0.75f, 0.75f}},
                          platform::UIVertex{{150, -50, 0}, {}, {0.75f, 0.25f}}});
    zoom.ModifyMesh(quad);
    EXPECT_EQ(At(quad, 0), (Vector2{-300, -100}));
    EXPECT_EQ(Uv(quad, 0), (Vector2{0, 0}));
    EXPECT_EQ(Uv(quad, 2), (Vector2{1, 1}));
}

}  // namespace
}  // namespace hw::ui
