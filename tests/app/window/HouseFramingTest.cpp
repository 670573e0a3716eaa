#include <gtest/gtest.h>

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
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/CameraEffects.h"
#include "ui/camera/CameraMath.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/input/TouchControllerSettings.h"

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
    static void Picture(Canvas& canvas, const std::string& name, Rect r) {
        RectTransform& node = UiFactory::CreateNode(name, &canvas.transform());
        node.SetAnchors({0, 0}, {0, 0});
        node.SetPivot({0, 0});
        node.SetAnchoredPosition({r.x, r.y});
        node.SetSizeDelta({r.width, r.height});
        node.gameObject().AddComponent<Image>();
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

// The free space runs from the lowest picture of the top row to the highest of the bottom row, across the
// screen: a side column between them and what other canvases draw leave it as it is.
TEST_F(HouseFramingTest, TheFreeSpaceLiesBetweenTheHudsRows) {
    Picture(*hud_, "Money", {40, 1760, 400, 120});
    Picture(*hud_, "Goal", {150, 1450, 440, 150});  // low in the top quarter: it bounds the row
    Picture(*hud_, "Go", {330, 140, 420, 200});
    Picture(*hud_, "Furniture", {40, 120, 180, 180});
    Picture(*hud_, "Work", {40, 700, 200, 200});  // a side column in the middle
    Picture(*other_, "Card", {0, 0, 1080, 1920});
    Rect space;
    ASSERT_TRUE(HouseFraming::FreeSpace(Draw(), space));
    EXPECT_EQ((Rect{0, 340, 1080, 1110}), space);
}

TEST_F(HouseFramingTest, ThereIsNoFreeSpaceUntilBothRowsAreDrawn) {
    Picture(*hud_, "Money", {40, 1760, 400, 120});
    Rect space;
    EXPECT_FALSE(HouseFraming::FreeSpace(Draw(), space));
    Picture(*hud_, "Go", {330, 140, 420, 200});
    EXPECT_TRUE(HouseFraming::FreeSpace(Draw(), space));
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

    ui::FreeCameraSettingsByTier tiers_ = ui::FreeCameraSettingsByTier();
    ui::TouchControllerSettings touch_ = ui::TouchControllerSettings();
    Camera* camera_ = nullptr;
    ui::FreeCameraHandler* free_ = nullptr;
    ui::CameraController* controller_ = nullptr;
};

// The house stands whole in the middle of the free space, and the player's camera keeps it there: with a
// camera box that has room for the camera, and with one too short for it (the phone's box, whose screen
// fits the house otherwise), which the framing widens rather than let the camera pull itself back.
TEST_F(HouseFramingPlaceTest, TheHouseStandsWholeInTheMiddleOfTheFreeSpaceAndStaysThere) {
    for (float reach : {40.0f, 4.0f}) {
        SCOPED_TRACE(reach);
        CameraBox(reach);
        loop_.Tick(1.0f / 60);
        HouseFraming framing;
        ASSERT_TRUE(framing.Due());
        framing.Frame(Draw());
        EXPECT_FALSE(framing.Due());
        const Vector3 framed = camera_->transform().position();
        for (int i = 0; i < 120; ++i) loop_.Tick(1.0f / 60);
        EXPECT_NEAR(camera_->transform().position().x, framed.x, 0.01f);
        EXPECT_NEAR(camera_->transform().position().z, framed.z, 0.01f);
        const Rect house = HouseOnScreen();
        EXPECT_NEAR(house.center().x, 540, 2);
        EXPECT_NEAR(house.center().y, 1000, 2);
        EXPECT_GE(house.xMin(), 0);
        EXPECT_LE(house.xMax(), 1080);
        EXPECT_GE(house.yMin(), 300);
        EXPECT_LE(house.yMax(), 1700);
    }
}

}  // namespace
}  // namespace hw::app
