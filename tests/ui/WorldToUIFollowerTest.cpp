/*
 * Checks how views are kept over points of the scene, and how a radial menu places its buttons.
 * The follower tests build a camera, a canvas-sized parent, a plot and a view that follows it.
 * They then either ask the follower for its scale and zoom values directly or register the view
 * and let the frame loop move it. The radial tests need no camera or frames: they apply a layout
 * to plain transforms and compare positions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "tests/support/PopupTestTools.h"
#include "ui/camera/CameraController.h"
#include "ui/views/IWorldPositionFollower.h"
#include "ui/views/RadialSegmentButtonLayout.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::ui {
namespace {

using platform::GameObject;
using platform::Vector3;

// A view that follows a scene point and records the distance scale it was handed.
class PlotView : public platform::Component, public IWorldPositionFollowerWithDistanceScale {
  public:
    platform::RectTransform* RectTransform() const override { return rect; }
    platform::WeakRef<platform::Transform> FollowPoint() const override { return point; }
    // Only stores what the follower passes in, so a test can read the values of the last frame.
    void ApplyFarmPlotDistanceScale(float distanceScaleMultiplier, float zoomOut01) override {
        scale = distanceScaleMultiplier;
        zoom = zoomOut01;
    }

    platform::RectTransform* rect = nullptr;
    platform::WeakRef<platform::Transform> point;
    // Both values start at -1, outside the 0 to 1 range expected in these tests, so a view that
    // was never handed anything is recognisable.
    float scale = -1;
    float zoom = -1;
};

// The camera root at (0, 0, -10) looking along +z, over a view of 1080 x 1920 for its viewport.
class WorldToUIFollowerTest : public ::testing::Test {
  protected:
    // Order matters here: the controller gets its camera before its own Construct, and the
    // follower gets its roots and a constructed controller before its Construct.
    WorldToUIFollowerTest() {
        GameObject& cameraRoot = GameObject::Create("CameraRoot");
        cameraRoot.transform().SetPosition({0, 0, -10});
        auto* camera =
            &GameObject::Create("SceneCamera", &cameraRoot.transform()).AddComponent<platform::Camera>();
        controller_ = &cameraRoot.AddComponent<CameraController>();
        controller_->SetSceneCamera(camera);
        controller_->Construct();

        platform::RectTransform& parent = platform::UiFactory::CreateNode("WorldToUI");
        parent.SetSizeDelta({1080, 1920});
        follower_ = &parent.gameObject().AddComponent<WorldToUIFollower>();
        follower_->viewParentRoot = &parent;
        follower_->viewRoot = &platform::UiFactory::CreateNode("ViewRoot", &parent);
        follower_->Construct(testing::Borrow(controller_));

        point_ = &GameObject::Create("Plot").transform();
        // The view starts without a parent; adding it to the follower is what puts it under the
        // view root.
        platform::RectTransform& rect = platform::UiFactory::CreateNode("PlotView");
        view_ = &rect.gameObject().AddComponent<PlotView>();
        view_->rect = &rect;
        // Held weakly, so a test can destroy the plot while its view lives on.
        view_->point = platform::WeakRef<platform::Transform>(point_);
    }

    platform::FrameLoop loop_;
    CameraController* controller_ = nullptr;
    WorldToUIFollower* follower_ = nullptr;
    platform::Transform* point_ = nullptr;
    PlotView* view_ = nullptr;
};

struct DistanceCase {
    Vector3 target;
    float scale;  // the camera's height over the point decides
    float zoom;   // its distance to the point decides
};

// GoogleTest uses this to describe a failing case; without it the parameter would be printed as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const DistanceCase& c) {
    return out << "target (" << c.target.x << ", " << c.target.y << ", " << c.target.z << ")";
}

// The base fixture already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DistanceScaleTest : public WorldToUIFollowerTest, public ::testing::WithParamInterface<DistanceCase> {};

// The scale is 1 up to a height of 7 and 0 from 15, where t = (225 - 49) / 176 = 1. The target 30
// above the camera shows that the height counts in both directions. The target at z = 5 separates
// the two measures: its height is 0, giving scale 1, while its distance of 15 gives zoom 1.
TEST_P(DistanceScaleTest, ScaleFollowsTheHeightAndZoomTheDistance) {
    const DistanceCase& c = GetParam();
    EXPECT_NEAR(follower_->GetDistanceScaleMultiplier(c.target), c.scale, 1e-4f);
    EXPECT_NEAR(follower_->GetCameraZoomOut01(c.target), c.zoom, 1e-4f);
}

// Height 11: t = (121 - 49) / 176, scale 1 - t². Distance 11: zoom (11 - 7) / 8.
INSTANTIATE_TEST_SUITE_P(Cases, DistanceScaleTest,
                         ::testing::Values(DistanceCase{{0, 0, -10}, 1.0f, 0.0f},
                                           DistanceCase{{0, -7, -10}, 1.0f, 0.0f},
                                           DistanceCase{{0, -11, -10}, 1.0f - 0.40909f * 0.40909f, 0.5f},
                                           DistanceCase{{0, -15, -10}, 0.0f, 1.0f},
                                           DistanceCase{{0, 30, -10}, 0.0f, 1.0f},
                                           DistanceCase{{0, 0, 5}, 1.0f, 1.0f}));

TEST_F(WorldToUIFollowerTest, RefreshViewScaleScalesTheViewByTheHeight) {
    follower_->RefreshViewScale(*view_->rect, {0, -15, -10});
    EXPECT_FLOAT_EQ(view_->rect->localScale().x, 0.0f);
    // The second call starts from a scale of 0 and must still reach 1, so the scale is set
    // outright and not multiplied onto the previous one.
    follower_->RefreshViewScale(*view_->rect, {0, -3, -10});
    EXPECT_FLOAT_EQ(view_->rect->localScale().y, 1.0f);
}

TEST_F(WorldToUIFollowerTest, FollowersAreMovedOverTheirPointOnceAFrame) {
    // Starts well away from the expected centre, so that the check after the frame proves a move.
    view_->rect->SetAnchoredPosition({300, 300});
    follower_->AddFollowObject(*view_, false);
    follower_->AddFollowObject(*view_, false);  // a second add of the same view changes nothing
    EXPECT_EQ(follower_->FollowerCount(), 1u);
    EXPECT_EQ(view_->rect->parent(), follower_->viewRoot);

    loop_.RunFrames(1);
    EXPECT_NEAR(view_->rect->anchoredPosition().x, 0.0f, 0.01f);  // straight ahead of the camera
    EXPECT_NEAR(view_->rect->anchoredPosition().y, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(view_->scale, 1.0f);
    // The zoom is (10 - 7) / 8 = 0.375.
    EXPECT_FLOAT_EQ(view_->zoom, 0.375f);  // 10 units away

    // The point is now to the right of the camera's axis, so the view must move right. Only the
    // direction is checked.
    point_->SetPosition({1, 0, 0});
    loop_.RunFrames(1);
    EXPECT_GT(view_->rect->anchoredPosition().x, 0.0f);
}

TEST_F(WorldToUIFollowerTest, AFollowerWhosePointIsDestroyedIsDropped) {
    follower_->AddFollowObject(*view_, true);
    // RemoveFollowObject is not called: the follower has to notice the lost point by itself while
    // frames run.
    GameObject::Destroy(&point_->gameObject());
    loop_.RunFrames(2);
    EXPECT_EQ(follower_->FollowerCount(), 0u);
}

TEST_F(WorldToUIFollowerTest, ARemovedFollowerStaysWhereItIs) {
    follower_->AddFollowObject(*view_, false);
    follower_->RemoveFollowObject(*view_);
    // A view still being followed would be pulled back to the centre by the next frame, so staying
    // at 300 proves the removal.
    view_->rect->SetAnchoredPosition({300, 300});
    loop_.RunFrames(1);
    EXPECT_EQ(follower_->FollowerCount(), 0u);
    EXPECT_FLOAT_EQ(view_->rect->anchoredPosition().x, 300.0f);
    EXPECT_EQ(view_->rect->parent(), follower_->viewRoot);  // it keeps its parent
}

// The radial menu's layout with the default ellipse: pairs from the top, the first of each on the left, an
// odd count's first button alone at the top.
struct RadialCase {
    const char* name;
    // The number handed to the layout, which sets the angle step. It may differ from the number of
    // buttons.
    int count;
    // One expected position for each button; its size decides how many buttons are made.
    std::vector<platform::Vector2> positions;
};

class RadialLayoutTest : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialLayoutTest, PlacesEachButtonOnTheEllipse) {
    const RadialCase& c = GetParam();
    std::vector<platform::Transform*> buttons;
    for (std::size_t i = 0; i < c.positions.size(); ++i)
        buttons.push_back(&GameObject::Create("Button").transform());
    RadialSegmentButtonLayout(RadialSegmentLayoutSettings{}).ApplyLayout(buttons, c.count);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The expected values are rounded to one decimal, which the tolerance of 0.05 allows for.
        EXPECT_NEAR(buttons[i]->localPosition().x, c.positions[i].x, 0.05f) << i;
        EXPECT_NEAR(buttons[i]->localPosition().y, c.positions[i].y, 0.05f) << i;
        // Removed at once, because this fixture has no frame loop and the next case makes its own
        // buttons.
        GameObject::DestroyImmediate(&buttons[i]->gameObject());
    }
}

// With the angle a measured from the top, a position is (±250 sin a, 200 cos a). Four buttons
// stand at 70 and 110 degrees: 250 sin 70° = 234.9 and 200 cos 70° = 68.4. The third button of the
// last case stands at 150 degrees.
INSTANTIATE_TEST_SUITE_P(
    Counts, RadialLayoutTest,
    ::testing::Values(
        RadialCase{"One", 1, {{0, 200}}}, RadialCase{"Three", 3, {{0, 200}, {-250, 0}, {250, 0}}},
        RadialCase{"Four", 4, {{-234.9f, 68.4f}, {234.9f, 68.4f}, {-234.9f, -68.4f}, {234.9f, -68.4f}}},
        // Buttons beyond the count are placed too, the count setting the step.
        RadialCase{"BeyondTheCount", 2, {{-250, 0}, {250, 0}, {-125, -173.2f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RadialLayout, RefusesToBeMadeWithoutSettings) {
    // The settings come as an optional, and an empty one is refused on construction, before any
    // layout can be applied.
    EXPECT_THROW(RadialSegmentButtonLayout(std::nullopt), std::invalid_argument);
}

}  // namespace
}  // namespace hw::ui
