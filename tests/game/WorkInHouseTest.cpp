#include <gtest/gtest.h>

#include <string>

#include "core/economy/MoneyController.h"
#include "events/popups/QuizPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "tests/game/GameFixture.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "work/tasks/WorkTasksController.h"

namespace hw::test {
namespace {

using platform::Preferences;

// The chef's quiz has two questions paying 100 and 150 in the first house.
struct QuizCase {
    const char* name;
    int rightBeforeWrong;  // 2: both right
    int paid;
};

class WorkInHouseTest : public GameFixture, public ::testing::WithParamInterface<QuizCase> {
  protected:
    // Ann, a chef who lives alone, with the trophy road's job center and quizzes open.
    void LoadChef() {
        LoadSnapshot("tests/scenarios/data/working_chef.json");
        Preferences::Current().SetString("TrophyRoadUnlockedFeatures", "[3,17,22]");
    }

    static platform::Button* ButtonAt(const char* path) {
        platform::GameObject* node = platform::UiQuery::Find(path);
        platform::Button* button = node ? node->GetComponent<platform::Button>() : nullptr;
        return button && button->CanClick() ? button : nullptr;
    }

    bool Click(const char* path) {
        platform::Button* button = nullptr;
        if (!loop.RunUntil([&] { return (button = ButtonAt(path)) != nullptr; }, 5.0)) return false;
        button->Click();
        return true;
    }

    static events::QuizPopup* Quiz() {
        events::QuizPopup* popup = ui::PopupManager::Instance()->GetPopup<events::QuizPopup>();
        return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
    }
};

// The quiz row plays the set's quiz question by question: a wrong answer ends it, and the right answers so
// far pay from "job_quiz"; the quiz counts as played from its start, so its row goes.
TEST_P(WorkInHouseTest, TheQuizRowPaysTheRightAnswersUntilTheFirstWrongOne) {
    const QuizCase& c = GetParam();
    LoadChef();
    ASSERT_NE(BootToHud(), nullptr);
    const int before = core::MoneyController::Instance()->Money().Value();
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    ASSERT_TRUE(Click("Popups/WorkPopup/Body/Quiz/Action"));
    const work::WorkTaskProcessData* record =
        work::WorkTasksController::Instance()->FindWorkTaskProcessData(1);
    ASSERT_NE(record, nullptr);
    EXPECT_NE(record->quizInfo.taskStatusType, work::QuizStatusType::Active);
    for (int question = 0; question < 2; ++question) {
        ASSERT_TRUE(loop.RunUntil([] { return Quiz() != nullptr; }, 3.0)) << question;
        events::QuizPopup* quiz = Quiz();
        const int right = quiz->CorrectAnswerIndex();
        const bool answerRight = question < c.rightBeforeWrong;
        quiz->Answer(answerRight ? right : (right + 1) % events::QuizPopup::kAnswerCount);
        loop.RunFor(events::QuizPopup::kRevealSeconds + 0.5);
        if (!answerRight) break;
    }
    ASSERT_TRUE(loop.RunUntil([] { return Quiz() == nullptr; }, 3.0));
    EXPECT_EQ(core::MoneyController::Instance()->Money().Value() - before, c.paid);
    platform::GameObject* row = platform::UiQuery::Find("Popups/WorkPopup/Body/Quiz");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Answers, WorkInHouseTest,
                         ::testing::Values(QuizCase{"FirstWrong", 0, 0}, QuizCase{"SecondWrong", 1, 100},
                                           QuizCase{"AllRight", 2, 250}),
                         [](const auto& info) { return std::string(info.param.name); });

// With nobody in work the button does not open the popup: a hand points at the event button, where jobs
// are found, for three seconds.
TEST_F(WorkInHouseTest, WithNobodyWorkingTheButtonPointsAtTheEventButtonForAWhile) {
    LoadChef();
    Preferences::Current().SetString(
        "Gameplay.PersonSystem.Data.Work.PersonWorkDataController_id1",
        R"({"workType":1,"workLevel":0,"workStatusType":0,"statusScoreCount":0})");
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Click("GameScreen/WorkButton"));
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
    ASSERT_NE(hand, nullptr);
    loop.RunFor(0.5);
    EXPECT_FALSE(ui::PopupManager::Instance()->HasActivePopup().Value());
    EXPECT_TRUE(hand->gameObject().activeSelf());
    ASSERT_NE(hand->Point(), nullptr);
    EXPECT_EQ(hand->Point()->gameObject().name(), "EventButton");
    loop.RunFor(3.5);
    EXPECT_FALSE(hand->gameObject().activeSelf());
}

}  // namespace
}  // namespace hw::test
