#include <gtest/gtest.h>

#include <memory>

#include "life/DaySystemController.h"
#include "life/daylight/DayVisualController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"

namespace hw::life {
namespace {

using core::DayTimeType;
using platform::Color;

VisualData Preset(DayTimeType period, float intensity, float angleX) {
    VisualData data;
    data.dayTimeType = period;
    data.lightColor = Color{intensity, intensity, intensity, 1};
    data.intensity = intensity;
    data.shadowStrength = intensity;
    data.lightRotation = {angleX, 0, 0};
    return data;  // the default curve is the identity
}

// The four presets in period order and a sun, on a clock the test sets by hand.
class DayVisualTest : public ::testing::Test {
  protected:
    DayVisualTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        settings_.VisualData = {Preset(DayTimeType::Morning, 0.8f, 40),
                                Preset(DayTimeType::Afternoon, 1.0f, 60),
                                Preset(DayTimeType::Evening, 0.6f, 20), Preset(DayTimeType::Night, 0.2f, 10)};
        settings_.AnimationDuration = 2.0f;
        platform::GameObject& sun = platform::GameObject::Create("Sun");
        light_ = &sun.AddComponent<platform::Light>();
        visual_ = &sun.AddComponent<DayVisualController>();
        visual_->visualSetting = &settings_;
        visual_->directionLight = light_;
    }
    ~DayVisualTest() override {
        platform::SceneManager::Reset();
        platform::Preferences::SetCurrent(nullptr);
    }
    void SetClock(DayTimeType period, int step, int steps) {
        clock_->DayData().DayTimeType = period;
        clock_->DayData().StepIndex = step;
        clock_->DayData().MaxStepsCount = steps;
    }

    platform::FrameLoop loop_;
    std::shared_ptr<DaySystemController> clock_ = std::make_shared<DaySystemController>();
    VisualDataSettings settings_;
    platform::Light* light_ = nullptr;
    DayVisualController* visual_ = nullptr;
};

struct BlendCase {
    DayTimeType period;
    int step;
    int steps;
    float intensity;  // also the colour and the shadow strength
    float angleX;
};

class DayVisualBlendTest : public DayVisualTest, public ::testing::WithParamInterface<BlendCase> {};

// The light sits between the period's preset and the next one by the passed part of the period; the last
// preset blends towards the first.
TEST_P(DayVisualBlendTest, TheLightBlendsTowardsTheNextPreset) {
    const BlendCase& c = GetParam();
    SetClock(c.period, c.step, c.steps);
    visual_->Setup(clock_);
    EXPECT_NEAR(light_->intensity(), c.intensity, 1e-4f);
    EXPECT_NEAR(light_->shadowStrength(), c.intensity, 1e-4f);
    EXPECT_NEAR(light_->color().g, c.intensity, 1e-4f);
    EXPECT_NEAR(light_->transform().eulerAngles().x, c.angleX, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Periods, DayVisualBlendTest,
                         ::testing::Values(BlendCase{DayTimeType::Morning, 0, 2, 0.8f, 40},
                                           BlendCase{DayTimeType::Morning, 1, 2, 0.9f, 50},
                                           BlendCase{DayTimeType::Evening, 1, 4, 0.5f, 17.5f},
                                           BlendCase{DayTimeType::Night, 1, 2, 0.5f, 25}));

// A new day: the sun first swings up to 30 degrees in half the transition, alongside the colour, then turns
// to the morning in a further transition.
TEST_F(DayVisualTest, TheFirstStepOfTheDaySwingsTheSunUpBeforeTurningToTheMorning) {
    SetClock(DayTimeType::Night, 0, 1);
    visual_->Setup(clock_);
    SetClock(DayTimeType::Morning, 0, 2);
    clock_->OnRefresh().Invoke();
    loop_.RunFor(1.0, 0.02);
    EXPECT_NEAR(light_->transform().eulerAngles().x, 30.0f, 0.5f);
    loop_.RunFor(1.0, 0.02);
    EXPECT_NEAR(light_->intensity(), 0.8f, 1e-3f);
    loop_.RunFor(2.1, 0.02);
    EXPECT_NEAR(light_->transform().eulerAngles().x, 40.0f, 0.5f);
}

}  // namespace
}  // namespace hw::life
