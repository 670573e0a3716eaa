/*
 * Drives the goals popup through its real controllers, over in-memory preferences and a popup put
 * together by hand, and checks which rows and tabs it shows and what a claim pays. The fixture's
 * constructor prepares the money, the popup manager and the popup; Start then makes the goals and
 * the controllers over them, so a test calls it before it touches goals_ or controller_. Progress
 * is added on goals_ directly, Show opens the popup, and the frame loop has to run before a
 * pressed claim takes effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/economy/MoneyController.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/GoalsController.h"
#include "progression/TrophyRoadController.h"
#include "progression/goals/AchievementsPopupController.h"
#include "progression/goals/AchievementsPopupView.h"
#include "progression/goals/DailyGoalsController.h"
#include "progression/goals/DailyGoalsPopupController.h"
#include "progression/goals/GoalView.h"
#include "progression/goals/GoalsPopup.h"
#include "progression/goals/GoalsPopupController.h"
#include "services/analytics/AnalyticsController.h"
#include "tests/support/PopupTestTools.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/NotificationCounter.h"

namespace hw::progression {
namespace {

using core::TrophyRoadUnlockFeatureType;
using platform::GameObject;
using platform::Preferences;
namespace UiFactory = platform::UiFactory;

// The component lives on a new node under the parent, so callers keep plain pointers to it and
// delete nothing.
template <class T>
T& Add(const char* name, platform::Transform& parent) {
    return UiFactory::CreateNode(name, &parent).gameObject().AddComponent<T>();
}

// An achievement row with only what the lists read.
GoalView* Row(platform::RectTransform& root) {
    GoalView& view = Add<GoalView>("Goal", root);
    view.claimButton = &Add<platform::Button>("Claim", view.transform());
    view.progressLabel = &Add<platform::Text>("Progress", view.transform());
    return &view;
}

// One goal with a level per amount. Each level pays 100 and is reached at its amount, so Goal({1,
// 4}) is ready to claim after one step and its second level asks for 4.
core::BaseGoal Goal(std::vector<int> amounts) {
    core::BaseGoal goal;
    goal.kind = "InteractiveGoal";
    for (int amount : amounts) goal.LevelsData.push_back({100, amount});
    return goal;
}

class GoalsPopupTest : public ::testing::Test {
  protected:
    // Members with initialisers, money_ among them, are built before this body runs. The store is
    // therefore put in place and given its 1000 before Setup, the first call made on money_.
    GoalsPopupTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        Preferences::Current().SetInt(core::MoneyController::kMoneyKey, 1000);
        money_->Setup();
        popups_ = &GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        popup_ = hw::testing::AddScenePopup<GoalsPopup>(*popups_, "GoalsPopup");
        popup_->closeButton = &Add<platform::Button>("Close", popup_->transform());
        popup_->achievementsButton = &Add<platform::Button>("AchievementsTab", popup_->transform());
        popup_->achievementsNotification =
            &Add<ui::NotificationCounter>("Badge", popup_->achievementsButton->transform());
        popup_->dailyGoalsButton = &Add<platform::Button>("DailyTab", popup_->transform());
        popup_->dailyGoalsNotification =
            &Add<ui::NotificationCounter>("Badge", popup_->dailyGoalsButton->transform());
        auto& list = Add<AchievementsPopupView>("Achievements", popup_->transform());
        list.GoalsRoot = &UiFactory::CreateNode("GoalsRoot", &list.transform());
        popup_->achievementsPopupView = &list;
        // The template is a function, so a call gives a fresh row under the root it is handed.
        popup_->GoalViewTemplate = Row;
        popups_->Construct(nullptr);
    }
    // The popup controller goes before the two list controllers it was given, and the shared
    // preferences are cleared after all three.
    ~GoalsPopupTest() override {
        controller_.reset();
        achievementsList_.reset();
        dailyList_.reset();
        Preferences::SetCurrent(nullptr);
    }

    // Builds the goals and controllers for one test. The features are unlocked before the popup
    // controller exists, so what is open is settled by the time Initialize runs.
    void Start(std::vector<core::BaseGoal> goals, std::vector<TrophyRoadUnlockFeatureType> open) {
        goals_ = std::make_shared<GoalsController>(std::move(goals));
        goals_->Setup();
        for (TrophyRoadUnlockFeatureType feature : open) road_->UnlockFeature(feature);
        // The controllers take the manager as a shared pointer, while here it is a component on a
        // game object; Borrow bridges the two.
        auto popups = hw::testing::Borrow(popups_);
        achievementsList_ = std::make_shared<AchievementsPopupController>(goals_, money_, popups);
        dailyList_ = std::make_shared<DailyGoalsPopupController>(daily_, money_, popups, nullptr);
        controller_ = std::make_shared<GoalsPopupController>(popups, daily_, goals_, road_, achievementsList_,
                                                             dailyList_);
        controller_->Initialize();
    }
    // Reads the rows in sibling order and gives their goal ids as text. Children without a
    // GoalView are passed over.
    std::vector<std::string> RowOrder() const {
        std::vector<std::string> order;
        const platform::Transform& root = popup_->achievementsPopupView->GoalsRoot->transform();
        for (int i = 0; i < root.childCount(); ++i)
            if (const GoalView* row = root.GetChild(i)->GetComponent<GoalView>())
                order.push_back(std::to_string(row->GoalId()));
        return order;
    }

    // Declared first, so it is destroyed last and outlasts the controllers held below.
    platform::FrameLoop loop_;
    std::shared_ptr<core::MoneyController> money_ =
        std::make_shared<core::MoneyController>(std::make_shared<services::AnalyticsController>());
    std::shared_ptr<TrophyRoadController> road_ = std::make_shared<TrophyRoadController>();
    std::shared_ptr<DailyGoalsController> daily_ = std::make_shared<DailyGoalsController>(nullptr, nullptr);
    // Neither pointer owns anything: both point to components on game objects.
    ui::PopupManager* popups_ = nullptr;
    GoalsPopup* popup_ = nullptr;
    std::shared_ptr<GoalsController> goals_;
    std::shared_ptr<AchievementsPopupController> achievementsList_;
    std::shared_ptr<DailyGoalsPopupController> dailyList_;
    std::shared_ptr<GoalsPopupController> controller_;
};

// With only achievements open the popup has no tabs and shows them, the ready rows on top (in reverse
// record order) and the finished ones at the bottom.
TEST_F(GoalsPopupTest, OpensOnTheAchievementsWithReadyRowsOnTopAndFinishedOnesLast) {
    // Ids are positions in this list. Goals 0, 1 and 2 reach their single level below, goal 1 is
    // also claimed, and goal 3 stays at 0 of 5.
    Start({Goal({1}), Goal({1}), Goal({1}), Goal({5})}, {TrophyRoadUnlockFeatureType::Achievements});
    goals_->AddCollectProgress(0, 1);
    goals_->AddCollectProgress(1, 1);
    goals_->ClaimGoal(1);
    goals_->AddCollectProgress(2, 1);
    controller_->Show();
    EXPECT_EQ(controller_->CurrentTab(), GoalsTab::Achievements);
    EXPECT_FALSE(popup_->achievementsButton->gameObject().activeSelf());
    EXPECT_FALSE(popup_->dailyGoalsButton->gameObject().activeSelf());
    // Ready rows 0 and 2 come reversed as 2, 0; then 3, still under way; then 1, with nothing left
    // to claim.
    EXPECT_EQ(RowOrder(), (std::vector<std::string>{"2", "0", "3", "1"}));
}

// A claim runs when the tap's feedback ends, pays the level, and the tab's badge drops at once.
TEST_F(GoalsPopupTest, AClaimPaysTheLevelAndLowersTheBadge) {
    Start({Goal({1, 4}), Goal({1}), Goal({1})},
          {TrophyRoadUnlockFeatureType::Achievements, TrophyRoadUnlockFeatureType::DailyGoals});
    // The first level of each goal needs 1, so one step apiece makes three claims ready, the 3
    // expected on the badge.
    for (int id = 0; id < 3; ++id) goals_->AddCollectProgress(id, 1);
    controller_->Show();
    EXPECT_TRUE(popup_->achievementsButton->gameObject().activeSelf());
    EXPECT_EQ(popup_->achievementsNotification->NotificationCount().Value(), 3);
    controller_->SetupAchievementsGoalsView();
    loop_.RunFor(1.0);

    // The row is looked up by its goal id and not by position, because ready rows are listed in
    // reverse and goal 0 does not come first.
    const platform::Transform& root = popup_->achievementsPopupView->GoalsRoot->transform();
    GoalView* first = nullptr;
    for (int i = 0; i < root.childCount(); ++i)
        if (GoalView* row = root.GetChild(i)->GetComponent<GoalView>(); row && row->GoalId() == 0)
            first = row;
    ASSERT_NE(first, nullptr);
    first->claimButton->onClick().Invoke();
    loop_.RunFor(1.0);
    // 1000 at the start plus 100 for the level. The next level needs 4 and a single step was made,
    // so goal 0 is not ready again and the badge falls from 3 to 2.
    EXPECT_EQ(money_->Money().Value(), 1100);
    EXPECT_EQ(goals_->GoalsClaimData()[0].levelIndex, 1);
    EXPECT_EQ(popup_->achievementsNotification->NotificationCount().Value(), 2);
}

}  // namespace
}  // namespace hw::progression
