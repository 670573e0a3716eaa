#include <gtest/gtest.h>

#include <cmath>

#include "hud/customization/PersonCustomizePreviewView.h"
#include "people/person/PersonModel.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/views/UIClickChecker.h"

using namespace hw;
using platform::Input;
using platform::Vector3;

namespace {

constexpr float kFrame = 0.02f;

// The preview with its camera and framings, and a bare model template.
class CustomizePreviewTest : public ::testing::Test {
  protected:
    CustomizePreviewTest() {
        Input::Reset();
        platform::TemplateRegistry::Global().Register("PreviewTestModel",
                                                      [](platform::GameObject& root, const nlohmann::json*) {
                                                          root.AddComponent<people::PersonModel>();
                                                      });
        stage_ = &platform::GameObject::Create("Stage");
        preview_ = &stage_->AddComponent<hud::PersonCustomizePreviewView>();
        preview_->personModelPoint = &Point("ModelPoint", {});
        preview_->defaultCameraPoint = &Point("Default", {0, 1, -4});
        preview_->topZoomCameraPoint = &Point("Top", {0, 1.6f, -1});
        preview_->bottomZoomCameraPoint = &Point("Bottom", {0, 0.3f, -1});
        preview_->setupCustomizeCameraOffset = {0, 0, -0.5f};
        preview_->camera = &Point("Camera", {}).gameObject().AddComponent<platform::Camera>();
        preview_->rotationSpeed = 20;
        preview_->rotationBackSpeed = 5;
        preview_->Activate("PreviewTestModel", people::GenderType::Female, 1);
        ui::UIClickChecker::SetPointOverUi([](platform::Vector2 p) { return p.x < 100; });
    }
    ~CustomizePreviewTest() override {
        ui::UIClickChecker::ResetPointOverUi();
        platform::GameObject::DestroyImmediate(stage_);
        Input::Reset();
    }
    platform::Transform& Point(const char* name, Vector3 position) {
        platform::Transform& point = platform::GameObject::Create(name, &stage_->transform()).transform();
        point.SetLocalPosition(position);
        return point;
    }
    // The model's turn about the up axis, in degrees (positive turns its front to the right).
    float Turn() const {
        const Vector3 facing = preview_->PersonModel()->transform().rotation() * Vector3::Forward();
        return std::atan2(facing.x, facing.z) * 57.29578f;
    }
    Vector3 CameraAt() const { return preview_->camera->transform().position(); }

    platform::FrameLoop loop_;
    platform::GameObject* stage_ = nullptr;
    hud::PersonCustomizePreviewView* preview_ = nullptr;
};

// A drag on free space turns the model against the finger's way; held still it keeps its angle, and once
// let go it springs back towards facing front.
TEST_F(CustomizePreviewTest, ADragOnFreeSpaceTurnsTheModelAndItSpringsBack) {
    ASSERT_NE(preview_->PersonModel(), nullptr);
    int started = 0;
    preview_->onStartRotate().Add([&] { ++started; });
    Input::BeginTouch(0, {500, 500});
    loop_.Tick(kFrame);
    EXPECT_EQ(started, 1);
    Input::MoveTouch(0, {510, 500});
    loop_.Tick(kFrame);  // the first frame of the drag only marks it
    EXPECT_NEAR(Turn(), 0, 1e-3f);
    Input::MoveTouch(0, {530, 500});
    loop_.Tick(kFrame);
    EXPECT_NEAR(Turn(), -20 * 20 * kFrame, 1e-2f);
    loop_.Tick(kFrame);
    EXPECT_NEAR(Turn(), -8, 1e-2f);
    Input::EndTouch(0);
    loop_.Tick(kFrame);
    loop_.Tick(kFrame);
    EXPECT_GT(Turn(), -8 + 1e-3f);
    loop_.RunFor(5.0);
    EXPECT_NEAR(Turn(), 0, 1e-2f);
}

// Starting on a control turns nothing and closes nothing.
TEST_F(CustomizePreviewTest, ADragFromAControlLeavesTheModelAlone) {
    int started = 0;
    preview_->onStartRotate().Add([&] { ++started; });
    Input::BeginTouch(0, {50, 500});
    loop_.Tick(kFrame);
    for (float x : {150.f, 250.f, 350.f}) {
        Input::MoveTouch(0, {x, 500});
        loop_.Tick(kFrame);
    }
    EXPECT_EQ(started, 0);
    EXPECT_NEAR(Turn(), 0, 1e-3f);
    Input::EndTouch(0);
}

// The top close-up and the default framing can be taken at once; the bottom one is always a one-second
// move. In setup mode the default framing is offset.
TEST_F(CustomizePreviewTest, TheBottomCloseUpIsAlwaysAMove) {
    preview_->SetZoom(true, true, false);
    EXPECT_LT(Vector3::Distance(CameraAt(), preview_->topZoomCameraPoint->position()), 1e-3f);
    preview_->SetZoom(true, false, true);
    EXPECT_LT(Vector3::Distance(CameraAt(), preview_->topZoomCameraPoint->position()), 1e-3f);
    loop_.RunFor(0.5);
    EXPECT_GT(Vector3::Distance(CameraAt(), preview_->bottomZoomCameraPoint->position()), 1e-2f);
    loop_.RunFor(0.6);
    EXPECT_LT(Vector3::Distance(CameraAt(), preview_->bottomZoomCameraPoint->position()), 1e-3f);
    preview_->SetSetupCustomizeView(true);
    preview_->SetZoom(true, false, false);
    EXPECT_LT(Vector3::Distance(CameraAt(), (Vector3{0, 1, -4.5f})), 1e-3f);
}

}  // namespace
