#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <string>

#include "platform/runtime/Log.h"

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

}  // namespace
