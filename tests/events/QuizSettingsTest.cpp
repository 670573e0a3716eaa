#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "events/quiz/QuizSettings.h"
#include "platform/engine/ContentPaths.h"
#include "platform/engine/SettingsLoader.h"

namespace hw::events {
namespace {

// Rewards [100, 150, 200]: what one question pays (wrapping past the last) and what a quiz pays for its
// first n right answers.
struct RewardCase {
    int index;
    int perQuestion;
    int total;  // for index + 1 questions
};
class QuizRewardsTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(QuizRewardsTest, PaysPerQuestionAndForTheQuestionsAnsweredRight) {
    const HouseRewardData rewards{{100, 150, 200}};
    EXPECT_EQ(rewards.GetQuizQuestionMoneyReward(GetParam().index), GetParam().perQuestion);
    EXPECT_EQ(rewards.GetRewardForQuestions(GetParam().index + 1), GetParam().total);
}
INSTANTIATE_TEST_SUITE_P(Questions, QuizRewardsTest,
                         ::testing::Values(RewardCase{0, 100, 100}, RewardCase{1, 150, 250},
                                           RewardCase{2, 200, 450}, RewardCase{4, 150, 450}));

TEST(QuizRewards, NoRightAnswerPaysNothingAndHousesPastTheFourthUseTheFirstList) {
    QuizSettings settings;
    settings.rewardDataHouse1 = {{10}};
    settings.rewardDataHouse4 = {{40}};
    EXPECT_EQ(settings.rewardDataHouse1.GetRewardForQuestions(0), 0);
    EXPECT_EQ(settings.GetRewardData(3).GetRewardForQuestions(1), 40);
    EXPECT_EQ(settings.GetRewardData(5).GetRewardForQuestions(1), 10);
    EXPECT_EQ(HouseRewardData{}.GetQuizQuestionMoneyReward(2), 0);
}

// The game's own quizzes: every job of the job fair has at least three, and every question names one of
// its own answers as the right one.
TEST(QuizContent, EveryJobOfTheJobFairHasQuizzesWithAnAnswerThatIsRight) {
    platform::ScopedContentRoot root(std::filesystem::path(HW_SOURCE_DIR) / "content");
    QuizSettings settings;
    ASSERT_TRUE(
        platform::SettingsLoader::LoadFile(platform::ContentPaths::SettingsFile("QuizSettings"), settings));
    for (core::WorkType job : {core::WorkType::Chef, core::WorkType::Artist, core::WorkType::GameDesigner,
                               core::WorkType::NewsReporter}) {
        const QuizQuestionsGroupContainer* group = settings.GetQuizGroupContainer(job);
        ASSERT_NE(group, nullptr) << core::EnumName(job);
        EXPECT_GE(group->quizDatas.size(), 3u) << core::EnumName(job);
        for (const QuizData& quiz : group->quizDatas) {
            ASSERT_FALSE(quiz.quizQuestionsData.empty());
            for (const QuizQuestionData& question : quiz.quizQuestionsData) {
                EXPECT_GE(question.correctAnswerIndex, 1);
                EXPECT_LE(question.correctAnswerIndex, static_cast<int>(question.localizedAnswers.size()));
            }
        }
    }
}

}  // namespace
}  // namespace hw::events
