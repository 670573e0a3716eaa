#include <gtest/gtest.h>

#include <memory>

#include "house/settings/HouseConfig.h"
#include "life/DaySystemController.h"
#include "life/HouseStreetContext.h"
#include "life/StreetController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::life {
namespace {

// The street controller, the day clock and a street with a rain object that starts off.
class StreetWeatherTest : public ::testing::Test {
  protected:
    StreetWeatherTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        platform::GameObject::Create("[StreetSystem_Global]").AddComponent<StreetController>();
    }
    ~StreetWeatherTest() override {
        platform::SceneManager::Reset();
        platform::Preferences::SetCurrent(nullptr);
    }
    HouseStreetContext& AddStreet() {
        platform::GameObject& street = platform::GameObject::Create("HouseStreetContext");
        rain_ = &platform::GameObject::Create("Rain", &street.transform());
        rain_->SetActive(false);
        auto& context = street.AddComponent<HouseStreetContext>();
        context.config = &config_;
        context.rainContainer = rain_;
        return context;
    }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    DaySystemController clock_;
    house::StreetConfig config_;
    platform::GameObject* rain_ = nullptr;
};

// Rain starts on a step whose roll falls under the chance, and a later step that fails its roll does not
// stop it.
TEST_F(StreetWeatherTest, RainStartsOnALuckyStepAndLastsThroughFailedRolls) {
    config_.RainChance = 0;
    AddStreet();
    loop_.RunFrames(3, 0.02);
    EXPECT_FALSE(rain_->activeSelf());

    config_.RainChance = 100;
    clock_.OnRefresh().Invoke();
    EXPECT_TRUE(rain_->activeSelf());

    config_.RainChance = 0;
    clock_.OnRefresh().Invoke();
    EXPECT_TRUE(rain_->activeSelf());
}

// A street registers when it starts and leaves the controller when its scene object goes.
TEST_F(StreetWeatherTest, AStreetIsDrivenFromItsStartToItsDestruction) {
    config_.RainChance = 0;
    HouseStreetContext& context = AddStreet();
    loop_.RunFrames(3, 0.02);
    ASSERT_EQ(StreetController::Instance()->Context(), &context);
    platform::GameObject::Destroy(&context.gameObject());
    loop_.RunFrames(2, 0.02);
    EXPECT_EQ(StreetController::Instance()->Context(), nullptr);
    clock_.OnRefresh().Invoke();  // nothing left to change
}

}  // namespace
}  // namespace hw::life
