/*
 * Plays reward videos against a scripted AdsSdk and checks who gets the reward, when a video
 * counts as available and how watches are counted. Start fixes the outcome, sets the controller up
 * and runs two frames so that a video can load; Show then plays one to its end and returns the
 * answers it gave. Time passes only through the fixture's frame loop, so reloads and endings
 * happen inside RunFrames and RunFor. The SDK, device and preference singletons are put back
 * around a test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/DeviceInfo.h"
#include "services/ads/RewardVideoController.h"

using namespace hw::services;
using namespace hw::platform;

namespace {

class RewardVideoControllerTest : public ::testing::Test {
  protected:
    RewardVideoControllerTest() {
        AdsSdk::Instance().Reset();
        // A video lasts one second, which the 1.5 seconds run in Show are enough to finish.
        AdsSdk::Instance().SetShowSeconds(1.0);
        DeviceInfo::Instance().Reset();
        Preferences::SetCurrent(Preferences::CreateInMemory());
    }
    ~RewardVideoControllerTest() override {
        // The controller goes first, before the singletons it was set up with are reset or
        // removed.
        controller_.reset();
        AdsSdk::Instance().Reset();
        DeviceInfo::Instance().Reset();
        Preferences::SetCurrent(nullptr);
    }

    RewardVideoController& Start(AdOutcome outcome) {
        // Set before Setup, since it also decides whether there is a video to load: with None
        // nothing becomes available.
        AdsSdk::Instance().SetOutcome(outcome);
        controller_.emplace();
        controller_->Setup();
        loop_.RunFrames(2);
        return *controller_;
    }

    // Shows a video and lets it end; the answers it got.
    std::vector<bool> Show(const char* placement = "test") {
        // A list and not a single flag, so that a missing answer or a second one shows up in the
        // comparison.
        std::vector<bool> answers;
        controller_->TryShowRewardVideo(placement,
                                        [&answers](bool rewarded) { answers.push_back(rewarded); });
        loop_.RunFor(1.5);
        return answers;
    }

    FrameLoop loop_;
    std::optional<RewardVideoController> controller_;
};

struct OutcomeCase {
    AdOutcome outcome;
    bool rewarded;
};

class RewardVideoOutcomeTest : public RewardVideoControllerTest,
                               public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RewardVideoOutcomeTest, OnlyAWatchedVideoEarnsTheReward) {
    RewardVideoController& videos = Start(GetParam().outcome);
    // One answer is expected for each outcome, including None, where there is no video to show:
    // the caller is told false and not left waiting.
    EXPECT_EQ(Show(), std::vector<bool>{GetParam().rewarded});
    EXPECT_FALSE(videos.IsRvShowing().Value());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardVideoOutcomeTest,
                         ::testing::Values(OutcomeCase{AdOutcome::Watched, true},
                                           OutcomeCase{AdOutcome::Skipped, false},
                                           OutcomeCase{AdOutcome::Failed, false},
                                           OutcomeCase{AdOutcome::None, false}));

TEST_F(RewardVideoControllerTest, ASecondShowWhileOneIsShowingIsIgnored) {
    RewardVideoController& videos = Start(AdOutcome::Watched);
    std::vector<bool> first, second;
    videos.TryShowRewardVideo("a", [&](bool r) { first.push_back(r); });
    // No frame has run since the call, so the flag must go up inside TryShowRewardVideo itself.
    EXPECT_TRUE(videos.IsRvShowing().Value());
    videos.TryShowRewardVideo("b", [&](bool r) { second.push_back(r); });
    loop_.RunFor(1.5);
    EXPECT_EQ(first, std::vector<bool>{true});
    // The ignored request gets no answer at all, not even false.
    EXPECT_TRUE(second.empty());
    ASSERT_EQ(AdsSdk::Instance().ShownHistory().size(), 1u);
    EXPECT_EQ(AdsSdk::Instance().ShownHistory()[0].placement, "a");
}

TEST_F(RewardVideoControllerTest, TheNextVideoLoadsAfterOneWasShown) {
    Start(AdOutcome::Watched);
    EXPECT_EQ(Show(), std::vector<bool>{true});
    // This succeeds only if another video was loaded during the half second left in the first Show
    // after its video ended.
    EXPECT_EQ(Show(), std::vector<bool>{true});
}

TEST_F(RewardVideoControllerTest, NoVideoGivesTheNotReadyReasonAndALaterVideoLoadsByItself) {
    RewardVideoController& videos = Start(AdOutcome::None);
    LocalizedString reason;
    EXPECT_FALSE(videos.TryGetRewardedVideoAvailability(reason));
    EXPECT_EQ(reason.TableEntryReference(), RewardVideoController::kNotReadyEntry);
    EXPECT_FALSE(videos.IsRvAvailable().Value());

    AdsSdk::Instance().SetOutcome(AdOutcome::Watched);
    // The test asks for nothing in between: the controller has to retry by itself once its delay
    // is over. The extra half second leaves room for the load.
    loop_.RunFor(RewardVideoController::kReloadDelaySeconds + 0.5);
    EXPECT_TRUE(videos.IsRvAvailable().Value());
    EXPECT_TRUE(videos.TryGetRewardedVideoAvailability(reason));
}

// A restarted game makes a new controller while the SDK still holds the advert the old one loaded.
TEST_F(RewardVideoControllerTest, AnAdvertLoadedBeforeTheSetUpIsAvailableAtOnce) {
    Start(AdOutcome::Watched);
    // States what the test rests on: the SDK really holds a video before the first controller
    // goes.
    ASSERT_TRUE(AdsSdk::Instance().IsRewardedReady(RewardVideoController::kRewardedUnitId));
    controller_.reset();
    controller_.emplace();
    controller_->Setup();
    // No frame has run since Setup, so the new controller must have asked the SDK what it already
    // holds, not waited for a load to finish.
    EXPECT_TRUE(controller_->IsRvAvailable().Value());
    EXPECT_EQ(Show(), std::vector<bool>{true});
}

TEST_F(RewardVideoControllerTest, OfflineGivesTheNoInternetReason) {
    RewardVideoController& videos = Start(AdOutcome::Watched);
    EXPECT_TRUE(videos.IsRvAvailable().Value());
    // The video is already loaded, so being offline outweighs a ready video and gives its own
    // reason.
    DeviceInfo::Instance().SetInternetReachable(false);
    LocalizedString reason;
    EXPECT_FALSE(videos.TryGetRewardedVideoAvailability(reason));
    EXPECT_EQ(reason.TableEntryReference(), RewardVideoController::kNoInternetEntry);
    // No frame was run after the connection dropped; the answer must already have changed.
    EXPECT_FALSE(videos.IsRvAvailable().Value());
}

TEST_F(RewardVideoControllerTest, WatchCountsArePerPlacementAndSavedAtOnce) {
    MultiRewardVideoHandler& counts = Start(AdOutcome::Watched).MultiViewHandler();
    EXPECT_EQ(counts.GetWatchedCount("offer"), 0);
    EXPECT_EQ(counts.RegisterWatch("offer"), 1);
    EXPECT_EQ(counts.RegisterWatch("offer"), 2);
    // An empty placement is not counted and reports 0.
    EXPECT_EQ(counts.RegisterWatch(""), 0);
    // RegisterWatch has saved by itself, so a count is not lost if the game ends right after.
    EXPECT_FALSE(Preferences::Current().HasUnsavedChanges());
    // The key is the placement followed by "_wcount", which keeps the counts of different
    // placements apart.
    EXPECT_EQ(Preferences::Current().GetInt("offer_wcount"), 2);
    EXPECT_EQ(counts.GetWatchedCount("other"), 0);
    counts.ResetProgress("offer");
    // A reset removes the key instead of storing 0.
    EXPECT_FALSE(Preferences::Current().HasKey("offer_wcount"));
}

}  // namespace
