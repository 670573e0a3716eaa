#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/WorldProjector.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::platform {
namespace {

// A camera straight above the origin looking down, 1000 x 2000 pixels, orthographic with 10 units of
// height on the screen: one unit is 100 pixels and the origin is the screen's middle.
CameraProjection TopDown(bool orthographic) {
    CameraProjection p;
    p.position = {0, 20, 0};
    p.rotation = Quaternion::Euler(90, 0, 0);
    p.orthographic = orthographic;
    p.orthographicSize = 10;
    p.fieldOfView = 60;
    p.aspect = 0.5f;
    p.pixelWidth = 1000;
    p.pixelHeight = 2000;
    return p;
}

class WorldProjectorTest : public ::testing::Test {
  protected:
    WorldProjectorTest() { list_.Clear({1000, 2000}, Color::Black()); }
    FrameLoop loop_;
    DrawList list_;
};

TEST_F(WorldProjectorTest, ABoxSeenFromAboveShowsItsTopFaceAtTheProjectedCorners) {
    WorldProjector projector;
    projector.Begin(TopDown(true));
    GameObject& floor = GameObject::Create("Floor");
    floor.transform().SetPosition({1, 0, 2});
    BoxCollider& box = floor.AddComponent<BoxCollider>();
    box.SetCenter({0, -0.05f, 0});
    box.SetSize({4, 0.1f, 2});
    projector.AddBox(list_, box, Color::White(), &floor);
    ASSERT_EQ(1u, list_.ops().size());  // the sides are edge-on, the bottom looks away
    const DrawOp& top = list_.ops()[0];
    EXPECT_EQ(DrawKind::Quad, top.kind);
    EXPECT_EQ(DrawSource::WorldObject, top.sourceKind);
    EXPECT_EQ("Floor", DrawList::DescribeSource(top));
    ASSERT_EQ(4, top.pointCount);
    // x from -1 to 3 and z from 1 to 3 (z is up the screen when looking down with no turn).
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (int i = 0; i < top.pointCount; ++i) {
        x0 = std::min(x0, top.points[i].x), x1 = std::max(x1, top.points[i].x);
        y0 = std::min(y0, top.points[i].y), y1 = std::max(y1, top.points[i].y);
    }
    EXPECT_NEAR(500 - 100, x0, 0.1f);
    EXPECT_NEAR(500 + 300, x1, 0.1f);
    EXPECT_NEAR(1000 + 100, y0, 0.1f);
    EXPECT_NEAR(1000 + 300, y1, 0.1f);
    EXPECT_FLOAT_EQ(1.0f, top.color.r);  // the top face takes the full light
}

TEST_F(WorldProjectorTest, AFloorReachingBehindTheCameraIsCutAtTheNearPlane) {
    CameraProjection p = TopDown(false);
    p.position = {0, 2, -5};
    p.rotation = Quaternion::Euler(30, 0, 0);
    WorldProjector projector;
    projector.Begin(p);
    GameObject& floor = GameObject::Create("Floor");
    projector.AddBox(list_, floor.transform(), {0, -0.05f, 0}, {40, 0.1f, 40}, Color::White(), &floor);
    ASSERT_EQ(1u, list_.ops().size());
    const DrawOp& top = list_.ops()[0];
    EXPECT_GE(top.pointCount, 4);
    // Every kept corner is a real projection of a point in front of the camera: it reaches the screen's
    // bottom edge, and the floor covers the bottom middle of the screen.
    EXPECT_TRUE(DrawList::Covers(top, {500, 10}));
    for (int i = 0; i < top.pointCount; ++i) EXPECT_LT(top.points[i].y, 2000 * 2.0f);
}

TEST_F(WorldProjectorTest, PointsBehindTheCameraDoNotProjectAndLabelsThereAreNotDrawn) {
    WorldProjector projector;
    projector.Begin(TopDown(false));
    EXPECT_TRUE(projector.Project({0, 0, 0}).has_value());
    EXPECT_FALSE(projector.Project({0, 30, 0}).has_value());
    GameObject& person = GameObject::Create("Sam");
    projector.AddLabel(list_, {0, 30, 0}, "Sam", 30, 200, Color::White(), &person);
    EXPECT_TRUE(list_.ops().empty());
    projector.AddLabel(list_, {0, 0, 0}, "Sam", 30, 200, Color::White(), &person);
    ASSERT_EQ(1u, list_.ops().size());
    EXPECT_EQ("Sam", list_.TextOf(list_.ops()[0]));
    EXPECT_NEAR(500, list_.ops()[0].rect.center().x, 0.1f);
}

TEST_F(WorldProjectorTest, BeginFollowsTheMainCamera) {
    Screen::Reset();
    WorldProjector projector;
    EXPECT_FALSE(projector.Begin());
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.SetTaggedMain(true);
    camera.transform().SetPosition({3, 4, 5});
    ASSERT_TRUE(projector.Begin());
    Vector3 want = camera.WorldToScreenPoint({3, 4, 15});
    auto got = projector.Project({3, 4, 15});
    ASSERT_TRUE(got.has_value());
    EXPECT_NEAR(want.x, got->x, 1e-3f);
    EXPECT_NEAR(want.y, got->y, 1e-3f);
}

}  // namespace
}  // namespace hw::platform
