#include <gtest/gtest.h>

#include <optional>

#include "core/audio/MusicManager.h"
#include "platform/runtime/Preferences.h"

using namespace hw::core;
using namespace hw::platform;

namespace {

struct SwitchCase {
    const char* name;
    std::optional<int> stored;
    bool enabled;
};

class MusicSwitchTest : public ::testing::TestWithParam<SwitchCase> {
  protected:
    MusicSwitchTest() { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    ~MusicSwitchTest() override { Preferences::SetCurrent(nullptr); }
};

// Only 1 is on; a fresh install plays music.
TEST_P(MusicSwitchTest, TheStoredSwitchDecides) {
    if (GetParam().stored) Preferences::Current().SetInt("IsMusicEnabled", *GetParam().stored);
    MusicManager music;
    music.Setup();
    EXPECT_EQ(music.IsMusicEnabled(), GetParam().enabled);
    EXPECT_EQ(music.IsMusicPlaying(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Values, MusicSwitchTest,
                         ::testing::Values(SwitchCase{"Missing", std::nullopt, true},
                                           SwitchCase{"One", 1, true}, SwitchCase{"Zero", 0, false},
                                           SwitchCase{"Two", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MusicTest, RainIsHeardOnlyWhileMusicIsOnAndOutlivesTheSwitch) {
    Preferences::SetCurrent(Preferences::CreateInMemory());
    MusicManager music;
    music.Setup();
    music.ChangeMusicEnable(false);
    EXPECT_EQ(Preferences::Current().GetInt("IsMusicEnabled", -1), 0);
    music.SetRainActivity(true);
    EXPECT_FALSE(music.IsRainPlaying());
    music.ChangeMusicEnable(true);
    EXPECT_TRUE(music.IsRainPlaying());
    EXPECT_TRUE(music.IsMusicPlaying());
    music.SetRainActivity(false);
    EXPECT_FALSE(music.IsRainPlaying());
    Preferences::SetCurrent(nullptr);
}

}  // namespace
