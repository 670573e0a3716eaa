#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <string>

#include "core/utils/DeviceTierDetector.h"
#include "core/utils/DeviceTierShaderKeyword.h"
#include "platform/engine/Material.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/DeviceInfo.h"

using namespace hw;
using namespace hw::platform;

namespace {

// What the composition sets up around the house scene, seen from a played game.
class HouseWiringTest : public test::GameFixture {
  protected:
    ScopedLogCapture log;
};

TEST_F(HouseWiringTest, TheLoadingScenePreloadsTheRoomObjectsOfTheHouse) {
    ASSERT_NE(BootToHud(), nullptr);
    EXPECT_FALSE(log.ContainsExactly("[PreloadFurnitureStep] No RoomObject references found to preload."));
    bool preloaded = false;
    for (const LogEntry& entry : log.Entries())
        preloaded = preloaded || (entry.message.rfind("[PreloadFurnitureStep] Preloaded ", 0) == 0 &&
                                  entry.message.find("assets into cache.") != std::string::npos);
    EXPECT_TRUE(preloaded);
}

// The start-up of the outside services classifies the device before any scene reads the tier.
struct TierCase {
    int memoryMb;
    core::DeviceTier tier;
    const char* logged;
    bool lowTierKeyword;
};

class DeviceTierAtStartTest : public test::GameFixture, public ::testing::WithParamInterface<TierCase> {
  protected:
    void TearDown() override {
        GameFixture::TearDown();
        DeviceInfo::Instance().Reset();
        core::DeviceTierDetector::SetCurrentTier(core::DeviceTier::UltraLow);
        Shader::ResetGlobals();
    }
};

TEST_P(DeviceTierAtStartTest, TheTierIsDetectedAndAppliedWhenTheGameStarts) {
    DeviceInfo::Instance().SetSystemMemorySizeMb(GetParam().memoryMb);
    ScopedLogCapture log;
    ASSERT_TRUE(game::StartGame());
    EXPECT_EQ(core::DeviceTierDetector::CurrentTier(), GetParam().tier);
    EXPECT_TRUE(log.ContainsExactly(std::string("[DeviceTier] Tier detected: ") + GetParam().logged));
    EXPECT_EQ(Shader::IsKeywordEnabled(core::DeviceTierShaderKeyword::kKeyword), GetParam().lowTierKeyword);
}

INSTANTIATE_TEST_SUITE_P(Memory, DeviceTierAtStartTest,
                         ::testing::Values(TierCase{8192, core::DeviceTier::High, "High", false},
                                           TierCase{4096, core::DeviceTier::Low, "Low", true},
                                           TierCase{0, core::DeviceTier::Medium, "Medium", false}));

}  // namespace
