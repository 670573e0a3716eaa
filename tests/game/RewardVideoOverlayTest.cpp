/*
 * Shows a rewarded video over the running game and checks that the HUD beneath cannot be tapped
 * until it ends. The ad SDK is told the outcome and length in advance, so the test knows when the
 * cover should go and what answer to expect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/AdsSdk.h"
#include "platform/ui/UiQuery.h"
#include "services/ads/RewardVideoController.h"
#include "tests/game/GameFixture.h"

namespace hw {
namespace {

class RewardVideoOverlayTest : public test::GameFixture {
  protected:
    void TearDown() override {
        GameFixture::TearDown();
        // The SDK is a shared instance, so its outcome and length would otherwise carry over into
        // later tests.
        platform::AdsSdk::Instance().Reset();
    }

    static bool Clickable(const char* path) {
        for (const platform::UiNodeInfo& node : platform::UiQuery::VisibleNodes())
            if (node.path == path) return node.clickable;
        return false;
    }
};

// While a video plays nothing of the game under it takes a tap; when it ends the HUD does again.
TEST_F(RewardVideoOverlayTest, TheScreenIsCoveredWhileAVideoPlays) {
    platform::AdsSdk::Instance().SetOutcome(platform::AdOutcome::Watched);
    platform::AdsSdk::Instance().SetShowSeconds(2.0);
    ASSERT_NE(BootToHud(), nullptr);
    services::RewardVideoController* videos = services::RewardVideoController::Instance();
    ASSERT_NE(videos, nullptr);
    ASSERT_TRUE(loop.RunUntil([&] { return videos->IsRvAvailable().Value(); }, 10.0));
    ASSERT_TRUE(Clickable("GameScreen/EventButton"));

    // Each answer is kept, so a callback that runs twice fails as surely as one that never runs.
    std::vector<bool> answers;
    videos->TryShowRewardVideo("test", [&](bool rewarded) { answers.push_back(rewarded); });
    loop.RunFrames(1);
    EXPECT_FALSE(Clickable("GameScreen/EventButton"));
    const platform::TapResult tap = platform::UiQuery::Click("GameScreen/EventButton");
    EXPECT_FALSE(tap.reached);
    EXPECT_NE(tap.reason.find("RewardVideoOverlay"), std::string::npos) << tap.reason;

    // Outlasts the 2.0 second video by half a second.
    loop.RunFor(2.5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(Clickable("GameScreen/EventButton"));
}

}  // namespace
}  // namespace hw
