#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/selection/CategoryGroupRegistry.h"
#include "life/house_events/CutScenesHouseAction.h"
#include "life/house_events/HouseActionsLoopService.h"
#include "life/house_events/InteractiveActionsLoopContainer.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Subject.h"
#include "progression/TrophyRoadController.h"

using namespace hw;
using core::TrophyRoadUnlockFeatureType;
using life::HouseActionsLoopService;
using life::InteractiveType;
using platform::Preferences;

namespace {

// A house event that finishes when the test says so.
class FakeHouseAction final : public life::IHouseAction {
  public:
    FakeHouseAction(life::InteractiveType type, bool canPause) : type_(type), canPause_(canPause) {}
    platform::Observable<bool> OnCompleted() const override { return completed_; }
    life::InteractiveType InteractiveType() const override { return type_; }
    bool CanPause() const override { return canPause_; }
    void Run() override { ++runs; }
    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }
    void Finish() { completed_.OnNext(true); }

    int runs = 0, pauses = 0, resumes = 0;

  private:
    life::InteractiveType type_;
    bool canPause_;
    platform::Subject<bool> completed_;
};

class HouseActionsLoopTest : public ::testing::Test {
  protected:
    HouseActionsLoopTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        platform::DeviceClock::SetCurrent(clock_);
    }
    ~HouseActionsLoopTest() override {
        service_.reset();
        platform::DeviceClock::SetCurrent(nullptr);
        Preferences::SetCurrent(nullptr);
    }

    HouseActionsLoopService& Start(std::vector<life::InteractiveActionData> entries) {
        cycle_.actionsDataForHouse = std::move(entries);
        service_.emplace(HouseActionsLoopService::Actions{needs_, situation_}, trophyRoad_, &cycle_, 0);
        service_->Initialize();
        return *service_;
    }
    // The HUD flow's part: runs the loop when it is ready and notes each completion.
    void RunWhenReady() {
        ASSERT_TRUE(service_->IsReady().Value());
        service_->Run([this] { ++turnsEnded_; });
    }

    platform::FrameLoop loop_;
    std::shared_ptr<platform::VirtualDeviceClock> clock_ = std::make_shared<platform::VirtualDeviceClock>(
        platform::DateTime::FromParts(2026, 1, 5, 9, 0, 0), platform::TimeSpan::FromHours(1));
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_ =
        std::make_shared<progression::TrophyRoadController>();
    std::shared_ptr<FakeHouseAction> needs_ =
        std::make_shared<FakeHouseAction>(InteractiveType::Needs, false);
    std::shared_ptr<FakeHouseAction> situation_ =
        std::make_shared<FakeHouseAction>(InteractiveType::Situation, true);
    life::InteractiveActionsLoopContainer cycle_;
    std::optional<HouseActionsLoopService> service_;
    int turnsEnded_ = 0;
};

// On a first visit the first entry is due ten seconds after the start; its completion moves the cycle on,
// is saved, and the next entry counts from that instant.
TEST_F(HouseActionsLoopTest, TheFirstEntryIsDueAfterTheStartDelayAndItsCompletionMovesTheCycleOn) {
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Needs);
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Situations);
    HouseActionsLoopService& loop = Start({{InteractiveType::Needs, 30}, {InteractiveType::Situation, 20}});
    loop_.RunFor(9.5);
    EXPECT_FALSE(loop.IsReady().Value());
    loop_.RunFor(1.0);
    ASSERT_TRUE(loop.IsReady().Value());
    RunWhenReady();
    EXPECT_EQ(needs_->runs, 1);
    needs_->Finish();
    EXPECT_EQ(turnsEnded_, 1);
    EXPECT_FALSE(loop.IsReady().Value());
    EXPECT_EQ(loop.InteractiveIndex(), 1);
    // The instant is the device's local time, written with its offset.
    const std::string saved = Preferences::Current().GetString("InteractiveGameplayLoop_house0");
    EXPECT_EQ(saved.rfind(R"({"interactiveIndex":1,"dateTime":"2026-01-05T10:00:10)", 0), 0u) << saved;
    EXPECT_NE(saved.find(R"(+01:00"})"), std::string::npos) << saved;

    loop_.RunFor(19.5);
    EXPECT_FALSE(loop.IsReady().Value());
    loop_.RunFor(1.0);
    ASSERT_TRUE(loop.IsReady().Value());
    RunWhenReady();
    EXPECT_EQ(situation_->runs, 1);
}

// The saved position and instant carry over to the next visit: time away counts towards the delay.
TEST_F(HouseActionsLoopTest, TheLoopResumesFromItsSavedPositionAndInstant) {
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Situations);
    Preferences::Current().SetString(
        "InteractiveGameplayLoop_house0",
        R"({"interactiveIndex":1,"dateTime":"2026-01-05T09:59:00.0000000+01:00"})");
    HouseActionsLoopService& loop = Start({{InteractiveType::Needs, 30}, {InteractiveType::Situation, 120}});
    EXPECT_EQ(loop.InteractiveIndex(), 1);
    // Sixty of the hundred and twenty seconds have passed away from the house, ten more in the start delay.
    loop_.RunFor(59.0);
    EXPECT_FALSE(loop.IsReady().Value());
    loop_.RunFor(2.0);
    ASSERT_TRUE(loop.IsReady().Value());
    EXPECT_EQ(loop.CurrentAction(), situation_.get());
}

// An entry of a locked feature, or of a kind the game has no event for, is passed over at once.
TEST_F(HouseActionsLoopTest, LockedOrMissingEventsArePassedOverWithoutWaiting) {
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Situations);
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Ghost);
    HouseActionsLoopService& loop =
        Start({{InteractiveType::Needs, 5}, {InteractiveType::Ghost, 5}, {InteractiveType::Situation, 5}});
    loop_.RunFor(10.5);
    ASSERT_TRUE(loop.IsReady().Value());
    EXPECT_EQ(loop.CurrentAction(), situation_.get());
    EXPECT_EQ(loop.InteractiveIndex(), 2);
}

// Until an event feature opens nothing counts down; the first unlock starts the loop.
TEST_F(HouseActionsLoopTest, TheLoopWaitsForTheFirstEventFeature) {
    HouseActionsLoopService& loop = Start({{InteractiveType::Needs, 0}});
    loop_.RunFor(30.0);
    EXPECT_FALSE(loop.IsReady().Value());
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Needs);
    loop_.RunFor(10.5);
    EXPECT_TRUE(loop.IsReady().Value());
}

// A paused event that finishes while a more urgent service holds the turn is finished on the resume, so
// the loop never waits for a completion that has already come.
TEST_F(HouseActionsLoopTest, ACompletionWhilePausedIsKeptForTheResume) {
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Situations);
    HouseActionsLoopService& loop =
        Start({{InteractiveType::Situation, 0}, {InteractiveType::Situation, 50}});
    loop_.RunFor(10.5);
    RunWhenReady();
    ASSERT_TRUE(loop.CanPause());
    loop.Pause();
    EXPECT_EQ(situation_->pauses, 1);
    EXPECT_TRUE(loop.IsReady().Value());
    situation_->Finish();
    EXPECT_EQ(loop.InteractiveIndex(), 0);

    loop.Run([this] { ++turnsEnded_; });
    EXPECT_EQ(turnsEnded_, 1);
    EXPECT_EQ(situation_->resumes, 0);
    EXPECT_EQ(loop.InteractiveIndex(), 1);
    EXPECT_FALSE(loop.IsReady().Value());
}

// Forcing works only while nothing is due or running, and the forced event runs like a due one.
TEST_F(HouseActionsLoopTest, ForcingAnEventNeedsAnIdleLoop) {
    HouseActionsLoopService& loop = Start({{InteractiveType::Needs, 500}});
    EXPECT_TRUE(loop.CanForceAction(InteractiveType::Situation));
    ASSERT_TRUE(loop.TryForceAction(InteractiveType::Situation));
    EXPECT_TRUE(loop.IsReady().Value());
    EXPECT_FALSE(loop.TryForceAction(InteractiveType::Needs));
    RunWhenReady();
    EXPECT_EQ(situation_->runs, 1);
    situation_->Finish();
    EXPECT_EQ(turnsEnded_, 1);
    EXPECT_TRUE(loop.CanForceAction(InteractiveType::Needs));
}

// A cut scene with its feature locked, or with nothing left to play in its category, completes at once,
// so the loop moves on.
TEST_F(HouseActionsLoopTest, ACutSceneWithNothingToPlayCompletesAtOnce) {
    auto registry = std::make_shared<events::CategoryGroupRegistry>();
    life::CutScenesHouseAction cutScene(trophyRoad_, nullptr, nullptr, registry);
    std::vector<bool> completed;
    auto watch =
        cutScene.OnCompleted().Subscribe([&](const bool& finished) { completed.push_back(finished); });
    cutScene.Run();
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::CutScene);
    cutScene.Run();
    EXPECT_EQ(completed, (std::vector<bool>{false, false}));
    EXPECT_FALSE(cutScene.IsActive().Value());
    watch.Dispose();
}

}  // namespace
