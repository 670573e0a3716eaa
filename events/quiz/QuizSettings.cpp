/*
 * Finds the quiz group of a job and works out the money for right answers from the reward lists in
 * the settings.
 */
#include "events/quiz/QuizSettings.h"

#include <algorithm>

namespace hw::events {

std::int32_t HouseRewardData::GetQuizQuestionMoneyReward(int index) const {
    const int count = static_cast<int>(QuizQuestionMoneyRewards.size());
    if (count == 0 || index < 0) return 0;
    // With three rewards, index 4 gives 4 % 3 = 1, the second reward. The early return keeps the
    // modulo from dividing by zero.
    return QuizQuestionMoneyRewards[static_cast<std::size_t>(index % count)];
}

std::int32_t HouseRewardData::GetRewardForQuestions(int count) const {
    // Unlike the single reward, the sum does not wrap: with three rewards a count of 5 adds three,
    // and a negative count adds none.
    const int n = std::clamp(count, 0, static_cast<int>(QuizQuestionMoneyRewards.size()));
    std::int32_t sum = 0;
    for (int i = 0; i < n; ++i) sum += QuizQuestionMoneyRewards[static_cast<std::size_t>(i)];
    return sum;
}

const QuizQuestionsGroupContainer* QuizSettings::GetQuizGroupContainer(core::WorkType workType) const {
    for (const QuizQuestionsGroupContainer& group : quizQuestionsGroupContainers)
        if (group.WorkType == workType) return &group;
    return nullptr;
}

const HouseRewardData& QuizSettings::GetRewardData(int houseIndex) const {
    switch (houseIndex) {
        case 1:
            return rewardDataHouse2;
        case 2:
            return rewardDataHouse3;
        case 3:
            return rewardDataHouse4;
        default:
            return rewardDataHouse1;
    }
}

}  // namespace hw::events
