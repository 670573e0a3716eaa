/*
 * Checks that the tuner's input fields and a FreeCameraSettings object stay in step. The fixture
 * builds the tuner and four inputs under an inactive root, wires them, and activates the root
 * last. From then on the fields show the current values, and setting a field's text writes the
 * parsed number into the settings.
 */
#include "debug/FreeCameraSettingsTuner.h"

#include <gtest/gtest.h>

#include <string>

#include "debug/CameraSettingInput.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/InputField.h"
#include "ui/camera/FreeCameraSettings.h"

using namespace hw;
using platform::GameObject;

namespace {

class CameraTunerTest : public ::testing::Test {
  protected:
    CameraTunerTest() {
        root_ = &GameObject::Create("Tuner");
        root_->SetActive(false);
        tuner_ = &root_->AddComponent<debug::FreeCameraSettingsTuner>();
        tuner_->settings = &settings_;
        tuner_->zoomSpeed = Input("ZoomSpeed");
        tuner_->minDistance = Input("MinDistance");
        tuner_->maxDistance = Input("MaxDistance");
        tuner_->PanMultiplierZ = Input("PanMultiplierZ");
        root_->SetActive(true);
    }
    // The inputs are children of the root and go with it. The settings and the frame loop are
    // members, so they are still alive at this point.
    ~CameraTunerTest() override { GameObject::DestroyImmediate(root_); }

    debug::CameraSettingInput* Input(const char* name) {
        GameObject& node = GameObject::Create(name, &root_->transform());
        auto& input = node.AddComponent<debug::CameraSettingInput>();
        input.inputField = &node.AddComponent<platform::InputField>();
        return &input;
    }
    static platform::InputField& Field(debug::CameraSettingInput* input) { return *input->inputField; }

    platform::FrameLoop loop_;
    ui::FreeCameraSettings settings_;
    GameObject* root_ = nullptr;
    debug::FreeCameraSettingsTuner* tuner_ = nullptr;
};

}  // namespace

TEST_F(CameraTunerTest, EachInputShowsItsValueAndWritesEditsStraightIn) {
    EXPECT_EQ(Field(tuner_->zoomSpeed).text(), "0.015");
    EXPECT_EQ(Field(tuner_->PanMultiplierZ).text(), "1.5");
    Field(tuner_->PanMultiplierZ).SetText("2.25");
    EXPECT_EQ(settings_.PanMultiplierZ, 2.25f);
    EXPECT_EQ(settings_.PanMultiplierX, 1.5f) << "its twin is another input";
}

TEST_F(CameraTunerTest, TextThatIsNotAFloatPutsTheCurrentValueBack) {
    Field(tuner_->zoomSpeed).SetText("0.02");
    // The field falls back to the last accepted value, 0.02, not to the 0.015 it started with.
    Field(tuner_->zoomSpeed).SetText("fast");
    EXPECT_EQ(settings_.ZoomSpeed, 0.02f);
    EXPECT_EQ(Field(tuner_->zoomSpeed).text(), "0.02");
    // The whole text has to parse: reading up to the comma would store 0.
    Field(tuner_->zoomSpeed).SetText("0,5");
    EXPECT_EQ(settings_.ZoomSpeed, 0.02f) << "a decimal comma is not read as 0";
}

TEST_F(CameraTunerTest, AMaximumBelowTheMinimumIsTakenAsTyped) {
    // 3 is below the minimum of 6, yet neither value is clamped or swapped.
    Field(tuner_->maxDistance).SetText("3");
    EXPECT_EQ(settings_.MaxDistance, 3.0f);
    EXPECT_EQ(settings_.MinDistance, 6.0f);
}
