#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/window/HouseFraming.h"
#include "core/utils/DeviceTierDetector.h"
#include "house/HouseFloor.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/Looks.h"
#include "platform/render/UiDrawPass.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/CameraEffects.h"
#include "ui/camera/CameraMath.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/input/TouchControllerSettings.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"

namespace hw::app {
namespace {

using namespace hw::platform;

// The HUD on its 1080 x 1920 screen: pictures placed by their bottom-left corner.
class HouseFramingTest : public ::testing::Test {
  protected:
    HouseFramingTest() { Screen::Reset(); }
    ~HouseFramingTest() override {
        for (Canvas* canvas : {hud_, other_})
            if (canvas) GameObject::DestroyImmediate(&canvas->gameObject());
    }
    static RectTransform& Place(RectTransform& node, Rect r) {
        node.SetAnchors({0, 0}, {0, 0});
        node.SetPivot({0, 0});
        node.SetAnchoredPosition({r.x, r.y});
        node.SetSizeDelta({r.width, r.height});
        return node;
    }
    static void Picture(Canvas& canvas, const std::string& name, Rect r) {
        Picture(canvas.transform(), name, r);
    }
    static void Picture(Transform& parent, const std::string& name, Rect r) {
        Place(UiFactory::CreateNode(name, &parent), r).gameObject().AddComponent<Image>();
    }
    const DrawList& Draw() {
        list_.Clear({1080, 1920}, Color::Black());
        UiDrawPass(looks_).Build(list_);
        return list_;
    }

    FrameLoop loop_;
    Looks looks_;
    DrawList list_;
    Canvas* hud_ = &UiFactory::CreateCanvas("GameScreen");
    Canvas* other_ = &UiFactory::CreateCanvas("Popups", 10);
};

// The free space runs from the lowest picture of the top row to the highest of the bottom row, and is
// narrowed by the side columns between them, each only beside the heights it stands at; what other
// canvases draw, and what the HUD's own clip hides, leave it as it is.
TEST_F(HouseFramingTest, TheFreeSpaceLiesBetweenTheHudsRowsAndBesideItsColumns) {
    Picture(*hud_, "Money", {40, 1760, 400, 120});
    Picture(*hud_, "Goal", {150, 1450, 440, 150});  // low in the top quarter: it bounds the row
    Picture(*hud_, "Go", {330, 140, 420, 200});
    Picture(*hud_, "Furniture", {40, 120, 180, 180});
    Picture(*hud_, "Work", {40, 700, 200, 200});      // a column on the left
    Picture(*hud_, "Trophy", {810, 1250, 230, 190});  // a column on the right, higher up
    Picture(*other_, "Card", {0, 0, 1080, 1920});
    // A folded list whose clip shows its first row only: its second row, at 700 to 800, is not drawn.
    RectTransform& offers = Place(UiFactory::CreateNode("Offers", &hud_->transform()), {700, 400, 300, 100});
    offers.gameObject().AddComponent<RectMask2D>();
    Picture(offers, "Folded", {0, 300, 300, 100});

    HouseFraming::FreeSpace space;
    ASSERT_TRUE(HouseFraming::MeasureFreeSpace(Draw(), space));
    EXPECT_EQ((Rect{0, 340, 1080, 1110}), space.band);
    struct Case {
        float y0, y1;
        Rect free;
    };
    for (const Case& c : {Case{340, 1450, {240, 340, 570, 1110}}, Case{920, 1240, {0, 340, 1080, 1110}},
                          Case{600, 1000, {240, 340, 840, 1110}}, Case{1000, 1300, {0, 340, 810, 1110}}}) {
        SCOPED_TRACE(c.y0);
        EXPECT_EQ(c.free, space.Beside(c.y0, c.y1));
    }
}

// A house of one 16 x 9 floor, the scene camera with the player's free camera, and the HUD's rows: a top
// row down to 1700 and a bottom row up to 300, so the free space is 300 to 1700 across the screen.
class HouseFramingPlaceTest : public HouseFramingTest {
  protected:
    HouseFramingPlaceTest() {
        core::DeviceTierDetector::SetCurrentTier(core::DeviceTier::High);
        GameObject& root = GameObject::Create("CameraRoot");
        camera_ = &GameObject::Create("SceneCamera", &root.transform()).AddComponent<Camera>();
        camera_->transform().SetPositionAndRotation({0, 15, -15}, ui::PitchYawRotation(45, 45));
        free_ = &root.AddComponent<ui::FreeCameraHandler>();
        auto& follow = root.AddComponent<ui::FollowCameraHandler>();
        controller_ = &root.AddComponent<ui::CameraController>();
        free_->SetFollowCameraHandler(&follow);
        free_->SetCameraSettingsByTier(&tiers_);
        follow.SetFreeCameraHandler(free_);
        controller_->SetTouchControllerSettings(&touch_);
        controller_->SetSceneCamera(camera_);
        controller_->SetFreeCameraHandler(free_);
        controller_->SetFollowCameraHandler(&follow);
        controller_->SetCameraEffects(&root.AddComponent<ui::CameraEffects>());
        controller_->Setup();
        controller_->Construct();

        GameObject& house = GameObject::Create("House");
        auto& floor = house.AddComponent<house::HouseFloor>();
        auto& part = GameObject::Create("Room", &house.transform()).AddComponent<BoxCollider>();
        part.SetCenter({8, -0.05f, 4.5f});
        part.SetSize({16, 0.1f, 9});
        floor.roomFloors.push_back(&part);

        Picture(*hud_, "Money", {40, 1700, 400, 120});
        Picture(*hud_, "Go", {330, 100, 420, 200});
    }
    // The box the free camera may stand in: the house with `reach` out on the side it looks from.
    void CameraBox(float reach) {
        auto& box = GameObject::Create("CameraBounds").AddComponent<BoxCollider>();
        box.SetCenter({8 - reach / 2, 0, 4.5f - reach / 2});
        box.SetSize({16 + 4 + reach, 20, 9 + 4 + reach});
        free_->SetCameraBounds(&box, 20);
    }
    // The house's floor, with the height people stand up to, on the screen.
    Rect HouseOnScreen() const {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner{i & 1 ? 16.0f : 0.0f, i & 2 ? 2.4f : -0.1f, i & 4 ? 9.0f : 0.0f};
            const Vector3 at = camera_->WorldToScreenPoint(corner);
            x0 = std::min(x0, at.x), x1 = std::max(x1, at.x), y0 = std::min(y0, at.y),
            y1 = std::max(y1, at.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // The framing waits for the HUD to stay put a few frames before it measures it.
    void FrameUntilDone(HouseFraming& framing) {
        for (int frame = 0; frame < 60 && framing.Due(); ++frame) framing.Frame(Draw());
    }
    ui::PivotFreeCameraController& Player() const { return *free_->Controller(); }

    ui::FreeCameraSettingsByTier tiers_ = ui::FreeCameraSettingsByTier();
    ui::TouchControllerSettings touch_ = ui::TouchControllerSettings();
    Camera* camera_ = nullptr;
    ui::FreeCameraHandler* free_ = nullptr;
    ui::CameraController* controller_ = nullptr;
};

// The house stands whole in the middle of the free space, and the player's camera keeps it there: with a
// camera box that has room for the camera, and with one too short for it (the phone's box, whose screen
// fits the house otherwise), which the framing widens rather than let the camera pull itself back. A column
// beside the house narrows the space; one above the house's height does not. The framed distance is one
// the player's own zoom allows, so the camera does not drift back in.
TEST_F(HouseFramingPlaceTest, TheHouseStandsWholeInTheMiddleOfTheFreeSpaceAndStaysThere) {
    Picture(*hud_, "Games", {0, 850, 200, 300});
    Picture(*hud_, "Trophy", {880, 1350, 200, 90});
    for (float reach : {40.0f, 4.0f}) {
        SCOPED_TRACE(reach);
        CameraBox(reach);
        loop_.Tick(1.0f / 60);
        HouseFraming framing;
        ASSERT_TRUE(framing.Due());
        FrameUntilDone(framing);
        EXPECT_FALSE(framing.Due());
        const Vector3 framed = camera_->transform().position();
        const float distance = Player().State().Distance;
        EXPECT_GE(distance, Player().State().Settings().MinDistance);
        EXPECT_LE(distance, Player().State().FarthestDistance());
        for (int i = 0; i < 120; ++i) loop_.Tick(1.0f / 60);
        EXPECT_NEAR(Vector3::Distance(camera_->transform().position(), framed), 0, 0.01f);
        const Rect house = HouseOnScreen();
        EXPECT_NEAR(house.center().x, 640, 2);
        EXPECT_NEAR(house.center().y, 1000, 2);
        EXPECT_GE(house.xMin(), 200);
        EXPECT_LE(house.xMax(), 1080);
        EXPECT_GE(house.yMin(), 300);
        EXPECT_LE(house.yMax(), 1700);
    }
}

// Between columns too close for the house even from as far as the player may zoom out, the camera stands
// that far out, with the house in the middle, and stays there.
TEST_F(HouseFramingPlaceTest, AHouseTooWideForTheSpaceIsFramedFromTheFarthestDistance) {
    Picture(*hud_, "Games", {0, 400, 500, 1200});
    Picture(*hud_, "Offers", {580, 400, 500, 1200});
    CameraBox(40);
    loop_.Tick(1.0f / 60);
    HouseFraming framing;
    FrameUntilDone(framing);
    ASSERT_FALSE(framing.Due());
    const float farthest = Player().State().FarthestDistance();
    for (int i = 0; i < 120; ++i) loop_.Tick(1.0f / 60);
    EXPECT_NEAR(Player().State().Distance, farthest, 0.01f);
    EXPECT_NEAR(HouseOnScreen().center().x, 540, 2);
}

// The framing measures the HUD the player will see: not while a popup is up or the HUD's views are
// hidden, nor while its pictures still move into place.
TEST_F(HouseFramingPlaceTest, TheFramingWaitsUntilTheHudHasComeIn) {
    CameraBox(40);
    auto& screen = hud_->gameObject().AddComponent<ui::GameScreen>();
    auto& popups = GameObject::Create("PopupRoot").AddComponent<ui::PopupManager>();
    GameObject& card = UiFactory::CreateNode("Card").gameObject();
    card.SetActive(false);
    auto& popup = card.AddComponent<ui::BasePopup>();
    popups.popups.push_back(&popup);
    popups.Construct(nullptr);
    loop_.Tick(1.0f / 60);
    HouseFraming framing;

    auto framesToFrame = [&](const std::function<void(int)>& eachFrame) {
        for (int frame = 0; frame < 60; ++frame) {
            eachFrame(frame);
            framing.Frame(Draw());
            if (!framing.Due()) return frame;
        }
        return -1;
    };
    popups.ShowPopup(&popup);
    EXPECT_EQ(-1, framesToFrame([](int) {}));
    popups.HideAllPopupsImmediately();
    screen.HideViews(true);
    EXPECT_EQ(-1, framesToFrame([](int) {}));
    screen.ShowViews(true);
    // The bottom row slides up into place over the first 20 frames.
    auto& go = dynamic_cast<RectTransform&>(GameObject::Find("Go")->transform());
    EXPECT_GE(framesToFrame([&](int frame) {
                  go.SetAnchoredPosition({330, std::min(frame, 20) * 5.0f});
              }),
              20);
    EXPECT_NEAR(HouseOnScreen().center().y, 1000, 2);
}

}  // namespace
}  // namespace hw::app
