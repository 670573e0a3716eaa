#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/WorkType.h"
#include "events/selection/BaseCategoryData.h"
#include "events/selection/BaseCategoryGroup.h"
#include "platform/runtime/Json.h"

namespace hw::events {

struct QuizData;

// The quiz category: its one graph, played for people with a job once the trophy road has opened quizzes.
struct QuizCategoryData : BaseCategoryData {
    std::string_view KindName() const override { return "QuizCategoryData"; }
    std::shared_ptr<BaseGraph> quizGraph;
};

// How many quizzes of one job were played.
struct QuizProgressData {
    core::WorkType workType = core::WorkType::None;
    int index = 0;
};
HW_JSON_RECORD(QuizProgressData, workType, index)

// "QuizData".
struct QuizProgressRecord {
    std::vector<QuizProgressData> quizProgressDatas;
    int rewardIndex = 0;
    int negativeRewardIndex = 0;
    int welcomeIndex = 0;
    int loseJobWelcomeIndex = 0;
};
HW_JSON_RECORD(QuizProgressRecord, quizProgressDatas, rewardIndex, negativeRewardIndex, welcomeIndex,
               loseJobWelcomeIndex)

// Plays the quiz graph with the next quiz of the person's job; a job moves to its next quiz only once a
// quiz of it was played, wrapping after the last.
class QuizCategoryGroup : public BaseCategoryGroup {
  public:
    static constexpr const char* kPrefsKey = "QuizData";

    using IsQuizUnlocked = std::function<bool()>;
    using WorkTypeOf = std::function<core::WorkType(int personId)>;

    // Without the two readers the trophy road and the person store are asked.
    explicit QuizCategoryGroup(std::shared_ptr<const QuizCategoryData> data,
                               IsQuizUnlocked isQuizUnlocked = nullptr, WorkTypeOf workTypeOf = nullptr);

    void Initialize() override;
    events::ActionCategoryType ActionCategoryType() const override { return data_->ActionCategoryType; }
    const std::string& ActionCategoryName() const override { return data_->ActionCategoryName; }
    const platform::LocalizedString& ActionCategoryLocalizedName() const override {
        return data_->ActionCategoryLocalizedName;
    }
    bool TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) override;
    void MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>& graph) override;
    void Save() override;
    void SetupLose() override;
    void Dispose() override;
    std::vector<std::shared_ptr<BaseGraph>> ReferencedGraphs() const override;

    // Picks the next quiz of the person's job as the current one; false (logged when the job has no
    // quizzes) when there is none to play.
    bool PrepareQuiz(int personId);
    // The quiz of the running quiz event, or nullptr.
    const QuizData* CurrentQuizData() const { return currentQuizData_; }
    const QuizProgressRecord& Progress() const { return quizData_; }

  private:
    std::shared_ptr<const QuizCategoryData> data_;
    IsQuizUnlocked isQuizUnlocked_;
    WorkTypeOf workTypeOf_;
    QuizProgressRecord quizData_;
    std::optional<core::WorkType> currentWorkType_;
    const QuizData* currentQuizData_ = nullptr;
};

}  // namespace hw::events
