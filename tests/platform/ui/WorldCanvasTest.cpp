/*
 * Checks a canvas that stands in the world: it is drawn at the projected point of its anchor,
 * keeps its size in pixels, and is culled when that point is not on the screen. The fixture builds
 * a camera, an anchor and a label with a button, and the tests move these and ask the canvas, the
 * listing, the raycaster and the tap check for their answers. The last group compares
 * CanvasRegistry::ShapeVersion before and after a change, with a loop tick on each side, to tell
 * changes that concern the label from those that touch world objects alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/PointerDispatch.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiRaycaster.h"

namespace hw::platform {
namespace {

using testing::UiTest;

// A camera ten units in front of the origin looking at it along +z: the origin lands on the middle of
// the 1000 x 2000 screen, and the view is about 5.8 units across at that distance.
class WorldCanvasTest : public UiTest {
  protected:
    WorldCanvasTest() {
        Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
        camera.SetTaggedMain(true);
        camera.transform().SetPosition({0, 0, -10});
        camera_ = &camera;
        anchor_ = &GameObject::Create("Anchor");
        Canvas& canvas = UiFactory::CreateCanvas("Label", -10);
        canvas.SetRenderMode(Canvas::RenderMode::WorldSpace);
        // The label hangs under the anchor, so moving, hiding or destroying the anchor's branch
        // carries the label along.
        canvas.transform().SetParent(&anchor_->transform(), false);
        canvas_ = &canvas;
        RectTransform& badge = UiFactory::CreateNode("Badge", &canvas.transform());
        badge.SetSizeDelta({200, 100});
        badge.gameObject().AddComponent<Image>();
        badge.gameObject().AddComponent<Button>();
        badge_ = &badge;
        RectTransform& price = UiFactory::CreateNode("Price", &badge);
        price.gameObject().AddComponent<Text>().SetText("150");
    }

    bool Listed() {
        // Paths start at the canvas: the anchor above it is not part of "Label/Badge".
        for (const auto& node : UiQuery::VisibleNodes())
            if (node.path == "Label/Badge") return true;
        return false;
    }

    Camera* camera_ = nullptr;
    GameObject* anchor_ = nullptr;
    Canvas* canvas_ = nullptr;
    RectTransform* badge_ = nullptr;
};

TEST_F(WorldCanvasTest, StandsAtTheProjectedPointOfItsAnchorUprightAndInPixels) {
    // The origin projects to (500, 1000), so a 200 x 100 badge centred there starts at (400, 950).
    Rect r = badge_->ScreenRect();
    EXPECT_NEAR(400, r.x, 0.01f);
    EXPECT_NEAR(950, r.y, 0.01f);
    EXPECT_NEAR(200, r.width, 0.01f);
    EXPECT_NEAR(100, r.height, 0.01f);

    // A turned, scaled object and a moved camera: the label follows the projection and keeps its size.
    anchor_->transform().SetPosition({1, 0, 0});
    anchor_->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    anchor_->transform().SetLocalScale({3, 3, 3});
    camera_->transform().SetPosition({0, 1, -10});
    Vector3 want = camera_->WorldToScreenPoint({1, 0, 0});
    // No tick runs between the moves and this read, so the rectangle has to follow the current
    // transforms.
    r = badge_->ScreenRect();
    EXPECT_NEAR(want.x, r.center().x, 0.05f);
    EXPECT_NEAR(want.y, r.center().y, 0.05f);
    // The anchor's scale of 3 must not reach the label: the width stays 200 and does not become
    // 600.
    EXPECT_NEAR(200, r.width, 0.05f);
    EXPECT_NEAR(100, r.height, 0.05f);
    EXPECT_EQ(&badge_->gameObject(), UiRaycaster::RaycastTop(r.center()));
}

struct CullCase {
    const char* name;
    Vector3 anchor;
    bool shown;
};

// WorldCanvasTest is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class WorldCanvasCulling : public WorldCanvasTest, public ::testing::WithParamInterface<CullCase> {};

// The listing, the hit test and the tap by path agree on whether the label is there.
TEST_P(WorldCanvasCulling, IsCulledWhenItsAnchorIsNotOnTheScreen) {
    const CullCase& c = GetParam();
    anchor_->transform().SetPosition(c.anchor);
    // Culling is read straight after the move, without a tick in between.
    EXPECT_EQ(!c.shown, canvas_->isCulled());
    EXPECT_EQ(c.shown, Listed());
    // The rectangle is asked for even when the label is culled, and a hit at its centre must then
    // not give the badge.
    GameObject* hit = UiRaycaster::RaycastTop(badge_->ScreenRect().center());
    EXPECT_EQ(c.shown, hit == &badge_->gameObject());
    TapResult tap = PointerDispatch::CheckTap(badge_->gameObject());
    EXPECT_EQ(c.shown, tap.reached) << tap.reason;
    if (!c.shown) {
        // A refused tap also has to say why, so a tap that fails for another reason does not pass
        // here.
        EXPECT_NE(std::string::npos, tap.reason.find("off screen"));
    }
}

// At the anchor's distance the view reaches about 2.9 units to each side and 5.8 up and down: x =
// 2 is inside, x = 4 and y = -7 are outside. The last anchor lies ten units behind the camera.
INSTANTIATE_TEST_SUITE_P(Cases, WorldCanvasCulling,
                         ::testing::Values(CullCase{"InView", {2, 0, 0}, true},
                                           CullCase{"PastTheRightEdge", {4, 0, 0}, false},
                                           CullCase{"BelowTheBottom", {0, -7, 0}, false},
                                           CullCase{"BehindTheCamera", {0, 0, -20}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldCanvasTest, IsCulledWithoutAMainCameraAndScreenCanvasesAreNeverCulled) {
    Canvas& screen = UiFactory::CreateCanvas("Hud");
    // The camera object stays, but without the tag there is no main camera to project through, so
    // the label goes although its anchor has not moved.
    camera_->SetTaggedMain(false);
    EXPECT_TRUE(canvas_->isCulled());
    EXPECT_FALSE(Listed());
    EXPECT_FALSE(screen.isCulled());
    std::vector<Canvas*> shown;
    // The list leaves the culled label out, so the screen canvas is the only entry.
    Canvas::RootCanvasesInDrawOrder(shown);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(&screen, shown[0]);
}

// ---- What the world changes of what the canvases show ----

// A component of the world with no part in the UI.
class Wheel : public Component {};

struct WorldShapeCase {
    const char* name;
    // Receives the fixture's objects in this order; the cases below name just the ones they
    // change.
    std::function<void(GameObject& street, GameObject& car, GameObject& anchor, Canvas& label)> change;
    bool shapeMoves;
};

// The label's anchor stands in the street beside a car; the street and the car are world objects only.
class WorldCanvasShape : public WorldCanvasTest, public ::testing::WithParamInterface<WorldShapeCase> {
  protected:
    // The base constructor has already made the anchor, which is moved here under the street.
    // Hiding or destroying the street therefore takes the label with it, while the car is only a
    // sibling of the anchor.
    WorldCanvasShape() {
        street_ = &GameObject::Create("Street");
        car_ = &GameObject::Create("Car", &street_->transform());
        anchor_->transform().SetParent(&street_->transform());
    }

    GameObject* street_ = nullptr;
    GameObject* car_ = nullptr;
};

TEST_P(WorldCanvasShape, MovesForTheLabelsOfTheWorldButNotForTheWorldAlone) {
    // Settles the changes made while building the scene, so that they do not count towards the
    // difference measured below.
    loop_.Tick();
    const std::uint64_t shape = CanvasRegistry::ShapeVersion();
    GetParam().change(*street_, *car_, *anchor_, *canvas_);
    // Lets the change take effect before the version is read again. Only whether the version
    // differs matters, not by how much.
    loop_.Tick();
    EXPECT_EQ(GetParam().shapeMoves, CanvasRegistry::ShapeVersion() != shape);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldCanvasShape,
    ::testing::Values(
        WorldShapeCase{"CarMade",
                       [](GameObject& s, GameObject&, GameObject&, Canvas&) {
                           // The new object lands under the label's own ancestor, yet brings no
                           // canvas with it.
                           GameObject::Create("Bus", &s.transform()).AddComponent<Wheel>();
                       },
                       false},
        WorldShapeCase{"CarGone",
                       [](GameObject&, GameObject& c, GameObject&, Canvas&) { GameObject::Destroy(&c); },
                       false},
        WorldShapeCase{"CarParked",
                       [](GameObject&, GameObject& c, GameObject&, Canvas&) { c.SetActive(false); }, false},
        WorldShapeCase{"CarTurnedOff",
                       [](GameObject&, GameObject& c, GameObject&, Canvas&) {
                           c.AddComponent<Wheel>().SetEnabled(false);
                       },
                       false},
        WorldShapeCase{"CarLeftTheStreet",
                       [](GameObject&, GameObject& c, GameObject&, Canvas&) {
                           // The car becomes a root and then moves to the front, so the order of
                           // the world's roots changes as well.
                           c.transform().SetParent(nullptr);
                           c.transform().SetAsFirstSibling();
                       },
                       false},
        // A component on the object above the label is not read by a listing.
        WorldShapeCase{"StreetGotAComponent",
                       [](GameObject& s, GameObject&, GameObject&, Canvas&) { s.AddComponent<Wheel>(); },
                       false},
        WorldShapeCase{"AnchorMovedWithinTheScreen",
                       [](GameObject&, GameObject&, GameObject& a, Canvas&) {
                           // The label moves on the screen but stays in view: a new position alone
                           // is not a change of shape.
                           a.transform().SetPosition({1, 1, 0});
                       },
                       false},
        WorldShapeCase{"StreetClosed",
                       [](GameObject& s, GameObject&, GameObject&, Canvas&) { s.SetActive(false); }, true},
        WorldShapeCase{"StreetGone",
                       [](GameObject& s, GameObject&, GameObject&, Canvas&) { GameObject::Destroy(&s); },
                       true},
        WorldShapeCase{"AnchorTakenByTheCar",
                       [](GameObject&, GameObject& c, GameObject& a, Canvas&) {
                           // The label stays visible at the same place; its new chain of parents
                           // is what counts.
                           a.transform().SetParent(&c.transform());
                       },
                       true},
        WorldShapeCase{"AnchorMovedOffTheScreen",
                       [](GameObject&, GameObject&, GameObject& a, Canvas&) {
                           // At x = 4 the anchor is past the right edge, so the label becomes
                           // culled, unlike in the move to (1, 1, 0) above.
                           a.transform().SetPosition({4, 0, 0});
                       },
                       true},
        WorldShapeCase{"LabelSortedHigher",
                       [](GameObject&, GameObject&, GameObject&, Canvas& l) { l.SetSortingOrder(5); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hw::platform
