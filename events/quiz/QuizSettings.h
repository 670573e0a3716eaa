#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/WorkType.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizedString.h"

namespace hw::events {

// One multiple-choice question; correctAnswerIndex counts from 1.
struct QuizQuestionData {
    std::string questionText;
    platform::LocalizedString localizedQuestion;
    std::vector<std::string> answerTexts;
    std::vector<platform::LocalizedString> localizedAnswers;
    int correctAnswerIndex = 1;
};
HW_JSON_RECORD(QuizQuestionData, questionText, localizedQuestion, answerTexts, localizedAnswers,
               correctAnswerIndex)

// One quiz: its questions, asked in order.
struct QuizData {
    std::vector<QuizQuestionData> quizQuestionsData;
};
HW_JSON_RECORD(QuizData, quizQuestionsData)

// The quizzes about one job.
struct QuizQuestionsGroupContainer {
    core::WorkType WorkType = core::WorkType::None;
    std::vector<QuizData> quizDatas;
};
HW_JSON_RECORD(QuizQuestionsGroupContainer, WorkType, quizDatas)

// The money of question 1, 2, 3, ... of a quiz in one house.
struct HouseRewardData {
    std::vector<std::int32_t> QuizQuestionMoneyRewards;

    // Wraps past the last question; 0 without rewards.
    std::int32_t GetQuizQuestionMoneyReward(int index) const;
    // The sum of the first count rewards (all of them when count exceeds the list).
    std::int32_t GetRewardForQuestions(int count) const;
};
HW_JSON_RECORD(HouseRewardData, QuizQuestionMoneyRewards)

// The job quizzes and what their right answers pay in each house (content/settings/QuizSettings.json).
struct QuizSettings : platform::ScriptableSingleton<QuizSettings> {
    static constexpr const char* kAssetPath = "QuizSettings";

    std::vector<QuizQuestionsGroupContainer> quizQuestionsGroupContainers;
    HouseRewardData rewardDataHouse1;
    HouseRewardData rewardDataHouse2;
    HouseRewardData rewardDataHouse3;
    HouseRewardData rewardDataHouse4;

    // The first group about that job, or nullptr.
    const QuizQuestionsGroupContainer* GetQuizGroupContainer(core::WorkType workType) const;
    // By house index: houses 0 to 3 have their own list, any other house uses the first one.
    const HouseRewardData& GetRewardData(int houseIndex) const;
};
HW_JSON_RECORD(QuizSettings, quizQuestionsGroupContainers, rewardDataHouse1, rewardDataHouse2,
               rewardDataHouse3, rewardDataHouse4)

}  // namespace hw::events
