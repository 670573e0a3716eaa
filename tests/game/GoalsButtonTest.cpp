#include <gtest/gtest.h>

#include <string>

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/ui/UiQuery.h"
#include "progression/TrophyRoadController.h"
#include "tests/game/GameFixture.h"

using namespace hw;
using hw::core::TrophyRoadUnlockFeatureType;
namespace UiQuery = platform::UiQuery;

namespace {

constexpr const char* kButton = "GameScreen/GoalsButton";

bool Shown(const std::string& path) {
    for (const platform::UiNodeInfo& node : UiQuery::VisibleNodes())
        if (node.path == path) return true;
    return false;
}

using GoalsButtonTest = test::GameFixture;

// The goals button waits for the trophy road: hidden while neither achievements nor daily goals are open,
// it shows as soon as one of them opens, without a restart, and opens the goals popup.
TEST_F(GoalsButtonTest, ShowsOnceAGoalFeatureOpensDuringPlay) {
    ASSERT_NE(BootToHud(), nullptr);
    loop.RunFor(1.0);
    EXPECT_FALSE(Shown(kButton));
    progression::TrophyRoadController::Instance()->UnlockFeature(TrophyRoadUnlockFeatureType::DailyGoals);
    ASSERT_TRUE(loop.RunUntil([] { return Shown(kButton); }, 5.0));
    loop.RunFor(1.0);
    ASSERT_TRUE(static_cast<bool>(UiQuery::Click(kButton)));
    EXPECT_TRUE(loop.RunUntil([] { return Shown("Popups/GoalsPopup/Body/Timer/Time"); }, 5.0));
    // Only the daily goals are open: no tabs.
    EXPECT_FALSE(Shown("Popups/GoalsPopup/Body/AchievementsTab"));
}

}  // namespace
