#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/economy/MoneyController.h"
#include "debug/CheatsSituations.h"
#include "debug/IHouseActionsCheat.h"
#include "game/GameScenes.h"
#include "game/GlobalLifetimeScope.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "life/house_events/GhostHouseAction.h"
#include "life/house_events/GhostSettings.h"
#include "life/house_events/HouseActionsLoopService.h"
#include "life/interaction/GhostObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/GoalsController.h"
#include "progression/goals/GoalClaimData.h"
#include "tests/game/FurnishedHouseFixture.h"
#include "ui/views/GhostNotificationView.h"
#include "ui/views/UIToolTipView.h"

using namespace hw;

namespace {

class GhostTest : public test::FurnishedHouseFixture {
  protected:
    static std::vector<std::string> GhostStates() { return States("ghost"); }
    static life::GhostHouseAction* Ghosts() { return life::GhostHouseAction::Instance(); }
    // The developer panel's way: the ghost's turn at once.
    bool SpawnGhost() {
        if (!life::HouseActionsLoopService::Instance()->TryForceAction(life::InteractiveType::Ghost))
            return false;
        return loop.RunUntil([] { return Ghosts() && Ghosts()->Ghost(); }, 5.0);
    }
    static int Money() {
        return game::GlobalLifetimeScope::Root()->Resolve<core::MoneyController>()->Money().Value();
    }
};

TEST_F(GhostTest, ALockedGhostEndsAtOnceWithoutAGhostOrAReport) {
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_NE(Ghosts(), nullptr);
    int completions = 0;
    auto watch = Ghosts()->OnCompleted().Subscribe([&completions](bool) { ++completions; });
    Ghosts()->Run();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Ghosts()->Ghost(), nullptr);
    EXPECT_TRUE(GhostStates().empty());
    ASSERT_NE(Ghosts()->Notice(), nullptr);
    EXPECT_FALSE(Ghosts()->Notice()->gameObject().activeSelf());
}

// A tap on the ghost catches it: it pays the house's ghost money, reports success, clears the notice and
// lets the loop move on.
TEST_F(GhostTest, ACaughtGhostPaysAndTheLoopMovesOn) {
    ASSERT_NE(BootToHud(), nullptr);
    Unlock(core::TrophyRoadUnlockFeatureType::Ghost);
    ASSERT_TRUE(SpawnGhost());
    life::GhostObject* ghost = Ghosts()->Ghost();
    ui::GhostNotificationView* notice = Ghosts()->Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->HasNotification());
    EXPECT_TRUE(notice->gameObject().activeSelf());
    EXPECT_TRUE(notice->button->IsInteractable());
    // It wanders: within a few seconds it has left where it appeared.
    const platform::Vector3 start = ghost->transform().position();
    loop.RunFor(3.0);
    EXPECT_GT(platform::Vector3::Distance(start, ghost->transform().position()), 0.1f);

    const int before = Money();
    const int index = life::HouseActionsLoopService::Instance()->InteractiveIndex();
    auto goals = game::GlobalLifetimeScope::Root()->Resolve<progression::GoalsController>();
    const int ghostGoal = goals->IndexOfName("achievement_ghosts");
    ASSERT_GE(ghostGoal, 0);
    auto progress = [&goals, ghostGoal] {
        for (const progression::GoalClaimData& record : goals->GoalsClaimData())
            if (record.goalId == ghostGoal) return record.collectProgress;
        return -1;
    };
    const int caughtBefore = progress();
    bool caught = false;
    Ghosts()->OnComplete().Add([&caught](bool success) { caught = success; });
    ghost->OnClick().Invoke();
    loop.RunFor(1.0);
    EXPECT_TRUE(caught);
    EXPECT_EQ(progress(), caughtBefore + 1);  // the ghost achievement counts the catch
    EXPECT_EQ(Money(), before + 150);
    EXPECT_EQ(GhostStates(), (std::vector<std::string>{"start", "complete_success_True"}));
    EXPECT_EQ(Ghosts()->Ghost(), nullptr);
    EXPECT_FALSE(notice->HasNotification());
    EXPECT_FALSE(notice->button->IsInteractable());
    EXPECT_NE(life::HouseActionsLoopService::Instance()->InteractiveIndex(), index);
}

TEST_F(GhostTest, AGhostLeftAloneGetsAwayWithoutPaying) {
    ASSERT_NE(BootToHud(), nullptr);
    Unlock(core::TrophyRoadUnlockFeatureType::Ghost);
    ASSERT_TRUE(SpawnGhost());
    const int before = Money();
    ASSERT_TRUE(loop.RunUntil([] { return !Ghosts()->Ghost(); }, 30.0));
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(GhostStates(), (std::vector<std::string>{"start", "complete_success_False"}));
}

// A more urgent service takes the turn: the ghost hides and its time stands still, then it comes back
// with the time it had left.
TEST_F(GhostTest, APausedGhostHidesAndKeepsItsTime) {
    ASSERT_NE(BootToHud(), nullptr);
    Unlock(core::TrophyRoadUnlockFeatureType::Ghost);
    ASSERT_TRUE(SpawnGhost());
    loop.RunFor(2.0);
    Ghosts()->Pause();
    const float left = Ghosts()->RemainingTime();
    loop.RunFor(40.0);
    ASSERT_NE(Ghosts()->Ghost(), nullptr);
    EXPECT_FALSE(Ghosts()->Ghost()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Ghosts()->RemainingTime(), left);
    Ghosts()->Resume();
    EXPECT_TRUE(Ghosts()->Ghost()->gameObject().activeSelf());
    loop.RunFor(1.0);
    EXPECT_LT(Ghosts()->RemainingTime(), left);
}

// The notice's first tap of a visit shows the long hint and takes the camera to the ghost; later taps only
// the short hint; with no ghost out the tap does nothing.
TEST_F(GhostTest, TheNoticeFocusesOnceAVisitThenOnlyHints) {
    ASSERT_NE(BootToHud(), nullptr);
    Unlock(core::TrophyRoadUnlockFeatureType::Ghost);
    ui::GhostNotificationView* notice = Ghosts()->Notice();
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->toolTip, nullptr);
    Ghosts()->Focus();
    EXPECT_FALSE(notice->toolTip->gameObject().activeSelf());

    ASSERT_TRUE(SpawnGhost());
    ASSERT_TRUE(notice->button->Click());
    loop.RunFor(0.1);
    ASSERT_TRUE(notice->toolTip->gameObject().activeSelf());
    const std::string full = notice->toolTip->textTooltip->text();
    notice->toolTip->Hide(true);
    notice->button->Click();
    loop.RunFor(0.1);
    ASSERT_TRUE(notice->toolTip->gameObject().activeSelf());
    EXPECT_NE(notice->toolTip->textTooltip->text(), full);
}

// The developer panel's situation player brings a ghost out at once, and refuses a second while it walks.
TEST_F(GhostTest, TheSituationPlayerBringsAGhostOutAtOnce) {
    game::AllowDebugPanel(true);
    ASSERT_NE(BootToHud(), nullptr);
    Unlock(core::TrophyRoadUnlockFeatureType::Ghost);
    auto* player = platform::FindObjectOfType<debug::CheatsSituations>(true);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->houseActions, nullptr);
    EXPECT_EQ(player->houseActions->ForcePlayAction(life::InteractiveType::Ghost),
              debug::CheatActionResult::Success);
    EXPECT_TRUE(loop.RunUntil([] { return Ghosts()->Ghost() != nullptr; }, 2.0));
    EXPECT_EQ(player->houseActions->ForcePlayAction(life::InteractiveType::Ghost),
              debug::CheatActionResult::Failed);
    game::AllowDebugPanel(false);
}

}  // namespace
