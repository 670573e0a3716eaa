/*
 * Checks how quizzes are chosen for each job and how the popup turns a tap into a result. The
 * first fixture drives a QuizCategoryGroup: PrepareQuiz picks the quiz for a person's job,
 * MarkGraphCompleted moves that job on and stores the progress, and SetupLose clears both. The
 * second builds a QuizPopup by hand and steps a FrameLoop, because the result arrives through a
 * callback some time after the answer. Both fixtures install process-wide Preferences and
 * QuizSettings before the code under test runs and take them away afterwards, so no test sees
 * another's progress.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "events/popups/QuizPopup.h"
#include "events/quiz/QuizSettings.h"
#include "events/selection/QuizCategoryGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "services/ads/AdsSkipTicketsController.h"

namespace hw::events {
namespace {

using platform::Preferences;

// correct counts from one while the answer names count from zero, so Question("q", 3) makes q_a2
// the right answer.
QuizQuestionData Question(const std::string& name, int correct) {
    QuizQuestionData question;
    question.localizedQuestion = platform::LocalizedString("QuizTable", name);
    for (int i = 0; i < 4; ++i)
        question.localizedAnswers.emplace_back("QuizTable", name + "_a" + std::to_string(i));
    question.correctAnswerIndex = correct;
    return question;
}

class QuizCategoryTest : public ::testing::Test {
  protected:
    QuizCategoryTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        auto settings = std::make_shared<QuizSettings>();
        QuizQuestionsGroupContainer chef{core::WorkType::Chef, {}};
        // Three Chef quizzes of one question each, q0 to q2, are enough to see the order and the
        // wrap. Artist gets a group with no quizzes in it, which is a different case from a job
        // without a group.
        for (int i = 0; i < 3; ++i) chef.quizDatas.push_back({{Question("q" + std::to_string(i), 1)}});
        settings->quizQuestionsGroupContainers = {chef, {core::WorkType::Artist, {}}};
        QuizSettings::SetInstanceForTests(settings);
        Start();
    }
    ~QuizCategoryTest() override {
        QuizSettings::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }
    // Replaces the group with a fresh one over the same Preferences, as a restart of the game
    // would, so only what was stored carries over. The settings and Preferences must already be
    // installed.
    void Start() {
        group_ = std::make_unique<QuizCategoryGroup>(
            nullptr, [this] { return unlocked_; }, [this](int personId) { return jobs_[personId]; });
        group_->Initialize();
    }
    std::string CurrentQuestion() const {
        const QuizData* quiz = group_->CurrentQuizData();
        return quiz ? quiz->quizQuestionsData[0].localizedQuestion.TableEntryReference() : "";
    }

    // The group's callbacks read unlocked_ and jobs_ when they are called, so a test can change
    // them after the group was built.
    bool unlocked_ = true;
    std::map<int, core::WorkType> jobs_{
        {1, core::WorkType::Chef}, {2, core::WorkType::LookingForWork}, {3, core::WorkType::Artist}};
    std::unique_ptr<QuizCategoryGroup> group_;
};

TEST_F(QuizCategoryTest, AJobMovesToItsNextQuizOnlyOnceAQuizOfItWasPlayed) {
    ASSERT_TRUE(group_->PrepareQuiz(1));
    EXPECT_EQ(CurrentQuestion(), "q0");
    // Asked again without playing: the same quiz, and nothing stored.
    ASSERT_TRUE(group_->PrepareQuiz(1));
    EXPECT_EQ(CurrentQuestion(), "q0");
    EXPECT_FALSE(Preferences::Current().HasKey("QuizData"));
    group_->MarkGraphCompleted(1, nullptr);
    // Compared as text, so the field names and their order are part of what is checked. One Chef
    // quiz played gives index 1.
    EXPECT_EQ(Preferences::Current().GetString("QuizData"),
              R"({"quizProgressDatas":[{"workType":2,"index":1}],"rewardIndex":0,"negativeRewardIndex":0,)"
              R"("welcomeIndex":0,"loseJobWelcomeIndex":0})");
    EXPECT_EQ(group_->CurrentQuizData(), nullptr);
    // A completion without a quiz being played counts nothing.
    group_->MarkGraphCompleted(1, nullptr);
    // The new group has only the stored index 1 to go by. Had the completion without a quiz
    // counted as well, the index would be 2 and q2 would come up.
    Start();
    ASSERT_TRUE(group_->PrepareQuiz(1));
    EXPECT_EQ(CurrentQuestion(), "q1");
    group_->MarkGraphCompleted(1, nullptr);
    // This is q2, the third and last quiz; completing it makes three played, and the next choice
    // is back at the first.
    group_->PrepareQuiz(1);
    group_->MarkGraphCompleted(1, nullptr);
    ASSERT_TRUE(group_->PrepareQuiz(1));
    EXPECT_EQ(CurrentQuestion(), "q0");  // the fourth quiz of three wraps
}

// A lose starts the quizzes over: the stored progress goes, and so does what the running game holds, so
// the next quiz is the first again and its save does not bring the old progress back.
TEST_F(QuizCategoryTest, ALoseStartsEveryJobsQuizzesOver) {
    ASSERT_TRUE(group_->PrepareQuiz(1));
    group_->MarkGraphCompleted(1, nullptr);
    ASSERT_TRUE(group_->PrepareQuiz(1));
    EXPECT_EQ(CurrentQuestion(), "q1");

    group_->SetupLose();
    EXPECT_FALSE(Preferences::Current().HasKey("QuizData"));
    EXPECT_EQ(group_->CurrentQuizData(), nullptr);
    ASSERT_TRUE(group_->PrepareQuiz(1));
    EXPECT_EQ(CurrentQuestion(), "q0");
    group_->MarkGraphCompleted(1, nullptr);
    // The index counts from zero again: carried over from before the lose it would be 2.
    EXPECT_EQ(Preferences::Current().GetString("QuizData"),
              R"({"quizProgressDatas":[{"workType":2,"index":1}],"rewardIndex":0,"negativeRewardIndex":0,)"
              R"("welcomeIndex":0,"loseJobWelcomeIndex":0})");
}

TEST_F(QuizCategoryTest, NobodyIsQuizzedWhileQuizzesAreLockedOrWithoutAJob) {
    // Person 2 is asked while quizzes are still unlocked, so the refusal can only come from having
    // no job. Person 1 does have one and is refused by the lock alone.
    EXPECT_FALSE(group_->PrepareQuiz(2));
    unlocked_ = false;
    EXPECT_FALSE(group_->PrepareQuiz(1));
    EXPECT_EQ(group_->CurrentQuizData(), nullptr);
}

TEST_F(QuizCategoryTest, AJobWithAnEmptyQuizListIsALoggedSkip) {
    platform::ScopedLogCapture log;
    std::shared_ptr<BaseGraph> graph;
    EXPECT_FALSE(group_->TryGetGraphForPerson(3, graph));
    EXPECT_EQ(graph, nullptr);
    EXPECT_TRUE(log.ContainsExactly("no quiz in resources Artist"));
}

class QuizPopupTest : public ::testing::Test {
  protected:
    QuizPopupTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        QuizSettings::SetInstanceForTests(std::make_shared<QuizSettings>());
        platform::GameObject& root = platform::UiFactory::CreateNode("QuizPopup").gameObject();
        // The root stays off until every button and label is in place, so code that runs when the
        // popup becomes active finds its answers wired.
        root.SetActive(false);
        popup_ = &root.AddComponent<QuizPopup>();
        for (int i = 0; i < QuizPopup::kAnswerCount; ++i) {
            platform::GameObject& answer =
                platform::UiFactory::CreateNode("Answer" + std::to_string(i), &root.transform()).gameObject();
            popup_->answerButtons[static_cast<std::size_t>(i)] = &answer.AddComponent<platform::Button>();
            popup_->answerLabels[static_cast<std::size_t>(i)] = &answer.AddComponent<platform::Text>();
        }
        root.SetActive(true);
    }
    ~QuizPopupTest() override {
        platform::GameObject::Destroy(&popup_->gameObject());
        loop_.RunFrames(1);
        QuizSettings::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }
    // Each report is appended, so results_ shows a second report as well as a wrong one.
    void Ask(int correct) {
        popup_->Initialize(1, Question("q", correct), 0, 2, [this](bool ok) { results_.push_back(ok); });
    }

    platform::FrameLoop loop_;
    QuizPopup* popup_ = nullptr;
    std::vector<bool> results_;
};

TEST_F(QuizPopupTest, TheRightAnswerIsTheAuthoredOneWhereverTheShuffleMovedIt) {
    Ask(3);
    loop_.RunFrames(1);  // the answers' texts bind once loaded
    const int slot = popup_->CorrectAnswerIndex();
    ASSERT_GE(slot, 0);
    EXPECT_EQ(popup_->answerLabels[static_cast<std::size_t>(slot)]->text(), "q_a2");
    popup_->Answer(slot);
    popup_->Answer((slot + 1) % 4);  // only the first choice counts
    loop_.RunFor(2.2);
    EXPECT_TRUE(results_.empty());  // four answers revealed 0.1 s apart, then two seconds
    loop_.RunFor(0.2);
    // Reported between 2.2 and 2.4 s, once and as right: the later tap on the neighbouring slot
    // neither changed nor added anything.
    EXPECT_EQ(results_, std::vector<bool>{true});
}

TEST_F(QuizPopupTest, AWrongAnswerEndsThroughTheBadSide) {
    Ask(1);
    // The slot after the right one, wrapping from 3 to 0, is a wrong answer wherever the shuffle
    // put things. No frame runs first, since the right slot is known as soon as the question is
    // set.
    popup_->Answer((popup_->CorrectAnswerIndex() + 1) % 4);
    loop_.RunFor(2.5);
    EXPECT_EQ(results_, std::vector<bool>{false});
}

TEST_F(QuizPopupTest, AHiddenPopupReportsNothing) {
    Ask(1);
    popup_->Answer(popup_->CorrectAnswerIndex());
    popup_->gameObject().SetActive(false);
    loop_.RunFor(2.5);
    EXPECT_TRUE(results_.empty());
}

// The remove button pays with a ticket and takes two wrong answers away, or one when the job-center offer
// already took one when the question opened; the right answer always stays, and a removed one takes no tap.
struct RemoveCase {
    const char* name;
    bool jobOffer;
    int shownAtStart;
    int shownAfterRemoving;
};

class QuizRemoveTest : public QuizPopupTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(QuizRemoveTest, ATicketTakesWrongAnswersAway) {
    Preferences::Current().SetInt(services::AdsSkipTicketsController::TicketsKey, 1);
    services::AdsSkipTicketsController tickets;
    tickets.Setup();
    popup_->removeUnCorrectAnswerButton = &platform::UiFactory::CreateNode("Remove", &popup_->transform())
                                               .gameObject()
                                               .AddComponent<platform::Button>();
    // Must be set before Ask: the offer takes its wrong answer when the question opens, which is
    // why that count starts at 3 instead of 4.
    popup_->isJobOfferPurchased = [] { return GetParam().jobOffer; };
    Ask(2);
    auto shown = [this] {
        int count = 0;
        for (int i = 0; i < QuizPopup::kAnswerCount; ++i) count += popup_->IsAnswerAvailable(i) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), GetParam().shownAtStart);
    popup_->RemoveUnCorrectAnswers();
    EXPECT_EQ(shown(), GetParam().shownAfterRemoving);
    // The ticket is spent in both cases, also where the button takes only one answer away (3 to
    // 2).
    EXPECT_EQ(tickets.Tickets().Value(), 0);
    EXPECT_TRUE(popup_->IsAnswerAvailable(popup_->CorrectAnswerIndex()));
    for (int i = 0; i < QuizPopup::kAnswerCount; ++i)
        if (!popup_->IsAnswerAvailable(i)) popup_->Answer(i);
    loop_.RunFor(3.0);
    EXPECT_TRUE(results_.empty()) << "a removed answer takes no tap";
    tickets.Dispose();
}

INSTANTIATE_TEST_SUITE_P(Offers, QuizRemoveTest,
                         ::testing::Values(RemoveCase{"TwoGo", false, 4, 2},
                                           RemoveCase{"OneWithTheJobCenter", true, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hw::events
