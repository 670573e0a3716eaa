#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/camera/CameraMovement.h"
#include "ui/camera/FreeCameraController.h"
#include "ui/input/ExampleTouchController.h"
#include "ui/input/TouchController.h"
#include "ui/views/UIClickChecker.h"

namespace hw::ui {
namespace {

using platform::GameObject;
using platform::Input;
using platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class LegacyFreeCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        UIClickChecker::ResetPointOverUi();
        camera_ = &GameObject::Create("Camera").AddComponent<platform::Camera>();
        camera_->transform().SetPosition({0, 5, 0});
        settings_.MoveSensitivity = 2;
        settings_.IdleSpeed = 3;
        settings_.MaxHeightDefaultSettings = 5;
        settings_.TopCameraAngleOffset = -30;
        settings_.ZoomSpeed = 0.01f;
        touch_ = std::make_unique<TouchController>(TouchControllerSettings());
        controller_ = std::make_unique<FreeCameraController>(*camera_, *touch_, settings_);
    }
    void TearDown() override {
        Input::Reset();
        UIClickChecker::ResetPointOverUi();
    }
    // The bounds: a box around (0, 5, 0) of half size (5, 2, 5); the tall box reaches 1 further up and down.
    void Bound() {
        auto& box = GameObject::Create("Bounds").AddComponent<platform::BoxCollider>();
        box.SetCenter({0, 5, 0});
        box.SetSize({10, 4, 10});
        controller_->SetBoundsCollider(&box, 8);
    }
    CameraMovement& Movement() { return controller_->Movement(); }

    platform::FrameLoop loop_;
    platform::Camera* camera_ = nullptr;
    CameraMovementSettings settings_;
    std::unique_ptr<TouchController> touch_;
    std::unique_ptr<FreeCameraController> controller_;
};

// A drag moves the target against the finger, along the camera's level heading, by the travel over the
// screen's width (both ways) times the sensitivity; the camera follows only when stepped.
TEST_F(LegacyFreeCameraTest, ADragMovesTheTargetAlongTheHeading) {
    controller_->SetRotation({45, 90, 0});  // looking along +x
    controller_->Activate();
    Input::BeginTouch(0, {540, 960});
    loop_.Tick();  // the touch is read at the start of a frame
    touch_->OnSwipe().Invoke(true);
    Input::MoveTouch(0, {440, 744});
    loop_.Tick();
    touch_->OnSwipe().Invoke(false);
    // d = (100, 216): screen x runs along -z of a camera looking along +x, screen y along +x.
    ExpectNear(Movement().TargetPosition(), {216.0f / 1080 * 2, 5, -100.0f / 1080 * 2});
    ExpectNear(camera_->transform().position(), {0, 5, 0});
    Movement().Step(0.5f);
    ExpectNear(camera_->transform().position(), {108.0f / 1080 * 2, 5, -50.0f / 1080 * 2});
}

TEST_F(LegacyFreeCameraTest, ADragStaysInTheTallBoxAndRestSettlesIntoTheColliderBox) {
    Bound();
    controller_->Activate();
    Movement().MoveCamera({100, 10, -100});
    ExpectNear(Movement().TargetPosition(), {5, 8, -5});
    EXPECT_EQ(Movement().MoveSpeedNow(), settings_.MoveSpeed);
    touch_->OnNoClick().Invoke();
    ExpectNear(Movement().TargetPosition(), {5, 7, -5});
    EXPECT_EQ(Movement().MoveSpeedNow(), settings_.IdleSpeed);

    controller_->Stop();
    Movement().MoveCamera({-100, 0, 0});
    touch_->OnNoClick().Invoke();  // no longer heard
    EXPECT_EQ(Movement().MoveSpeedNow(), settings_.MoveSpeed);
}

// Looking straight down, a zoom moves along the view; above the default height the pitch turns towards
// the top angle and the boxes shrink, and a zoom that would leave the tall box is refused.
TEST_F(LegacyFreeCameraTest, ZoomingPitchesTowardsTheTopViewAndShrinksTheBounds) {
    Bound();
    controller_->SetRotation({90, 0, 0});
    controller_->Activate();
    Movement().SetZoom(-1.5f);  // up to 6.5: half-way from the default height to the top
    ExpectNear(Movement().TargetPosition(), {0, 6.5f, 0});
    const Vector3 pitch = Movement().TargetRotation().EulerAngles();
    EXPECT_NEAR(pitch.x, 75.0f, 0.01f);
    Movement().MoveCamera({100, 0, 0});
    EXPECT_NEAR(Movement().TargetPosition().x, 2.5f, 1e-4f);  // the box shrank by half of its half size

    Movement().SetZoom(-5.0f);  // 11.5 is above the tall box
    EXPECT_NEAR(Movement().TargetPosition().y, 6.5f, 1e-4f);
}

// Within the bounds' height only: without a bounds box there is no height range, and no zoom.
TEST_F(LegacyFreeCameraTest, APinchZoomsByTheChangeOfTheFingersSpacing) {
    Bound();
    controller_->SetRotation({90, 0, 0});
    controller_->Activate();
    Input::BeginTouch(0, {440, 960});
    Input::BeginTouch(1, {640, 960});
    loop_.Tick();
    controller_->Zoom().Handle(true);
    Input::MoveTouch(0, {340, 960});
    Input::MoveTouch(1, {740, 960});
    loop_.Tick();
    controller_->Zoom().Handle(false);  // the spacing grew by 200: 2 down the view
    ExpectNear(Movement().TargetPosition(), {0, 3, 0});
    ExpectNear(controller_->Zoom().CenterTouch(), {0, 0, 0});
}

TEST(ExampleTouchControllerTest, ItWritesTheEventsItHearsAndItsButtonEmptiesTheLabel) {
    Input::Reset();
    UIClickChecker::ResetPointOverUi();
    platform::FrameLoop loop;
    GameObject& root = GameObject::Create("TouchDemo");
    root.SetActive(false);
    auto& demo = root.AddComponent<ExampleTouchController>();
    demo.label = &platform::UiFactory::CreateNode("Label").gameObject().AddComponent<platform::Text>();
    demo.resetButton =
        &platform::UiFactory::CreateNode("Reset").gameObject().AddComponent<platform::Button>();
    root.SetActive(true);
    loop.Tick(0.05f);
    Input::BeginTouch(0, {100, 100});
    loop.Tick(0.05f);
    Input::EndTouch(0);
    loop.Tick(0.05f);
    loop.Tick(0.05f);
    EXPECT_EQ(demo.label->text(), " OnClick");
    demo.resetButton->onClick().Invoke();
    EXPECT_EQ(demo.label->text(), "");
    Input::Reset();
}

}  // namespace
}  // namespace hw::ui
