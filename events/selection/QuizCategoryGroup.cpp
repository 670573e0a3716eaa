/*
 * Serves one graph for each quiz event and picks the quiz it shows from the person's job.
 * TryGetGraphForPerson calls PrepareQuiz, which remembers the quiz and the job; MarkGraphCompleted
 * uses that job to advance the stored progress and saves it. Between the two calls the choice
 * lives in currentQuizData_ and currentWorkType_, so preparing another person replaces it.
 */
#include "events/selection/QuizCategoryGroup.h"

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "events/graph/BaseGraph.h"
#include "events/quiz/QuizSettings.h"
#include "events/selection/StoredPerson.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"

namespace hw::events {

namespace {

// Without a trophy road controller the quizzes count as locked.
bool TrophyRoadOpensQuizzes() {
    const progression::TrophyRoadController* trophyRoad = progression::TrophyRoadController::Instance();
    return trophyRoad != nullptr && trophyRoad->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Quiz);
}

core::WorkType StoredWorkType(int personId) {
    const std::shared_ptr<people::AllPersonData> person = StoredPerson(personId);
    return person ? person->personWorkData->workType : core::WorkType::None;
}

}  // namespace

QuizCategoryGroup::QuizCategoryGroup(std::shared_ptr<const QuizCategoryData> data,
                                     IsQuizUnlocked isQuizUnlocked, WorkTypeOf workTypeOf)
    : data_(std::move(data)),
      isQuizUnlocked_(isQuizUnlocked ? std::move(isQuizUnlocked) : IsQuizUnlocked(TrophyRoadOpensQuizzes)),
      workTypeOf_(workTypeOf ? std::move(workTypeOf) : WorkTypeOf(StoredWorkType)) {
    if (!data_) data_ = std::make_shared<QuizCategoryData>();
}

void QuizCategoryGroup::Initialize() {
    if (data_->quizGraph) data_->quizGraph->Initialize();
    auto& prefs = platform::Preferences::Current();
    // Reset before reading, so a missing or unreadable record means that no quiz was played yet.
    quizData_ = {};
    if (prefs.HasKey(kPrefsKey) &&
        !platform::TryParse(prefs.GetString(kPrefsKey), quizData_, nullptr, kPrefsKey))
        quizData_ = {};
}

bool QuizCategoryGroup::PrepareQuiz(int personId) {
    // Cleared before the checks, so that a failed attempt does not leave the previous person's
    // quiz as the current one.
    currentQuizData_ = nullptr;
    currentWorkType_.reset();
    if (!isQuizUnlocked_()) return false;
    const core::WorkType workType = workTypeOf_(personId);
    if (!IsJob(workType)) return false;
    const QuizQuestionsGroupContainer* group = QuizSettings::Instance().GetQuizGroupContainer(workType);
    if (group == nullptr || group->quizDatas.empty()) {
        platform::Log::Error("no quiz in resources " + std::string(core::EnumName(workType)));
        return false;
    }
    QuizProgressData* entry = nullptr;
    for (QuizProgressData& progress : quizData_.quizProgressDatas)
        if (progress.workType == workType) entry = &progress;
    // A job seen for the first time starts at index 0. The pointer is used just within this call,
    // since adding another job later may move the vector's elements; the job itself is what gets
    // remembered.
    if (entry == nullptr) entry = &quizData_.quizProgressDatas.emplace_back(QuizProgressData{workType, 0});
    const int count = static_cast<int>(group->quizDatas.size());
    // The stored index counts quizzes played and can exceed the list: with 4 quizzes, 6 gives 2,
    // and a negative -1 gives 3.
    const int index = ((entry->index % count) + count) % count;
    // Points into the quiz settings without owning the quiz.
    currentQuizData_ = &group->quizDatas[static_cast<std::size_t>(index)];
    currentWorkType_ = workType;
    return true;
}

bool QuizCategoryGroup::TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) {
    graph = nullptr;
    if (!PrepareQuiz(personId) || !data_->quizGraph) return false;
    graph = data_->quizGraph;
    return true;
}

// Goes by the job remembered in PrepareQuiz, not the person's present one, so losing the job
// during the quiz still advances the right entry. Clearing the job afterwards makes a repeated
// call do nothing.
void QuizCategoryGroup::MarkGraphCompleted(int, const std::shared_ptr<BaseGraph>&) {
    if (!currentWorkType_) return;
    for (QuizProgressData& progress : quizData_.quizProgressDatas)
        if (progress.workType == *currentWorkType_) ++progress.index;
    currentQuizData_ = nullptr;
    currentWorkType_.reset();
    Save();
}

void QuizCategoryGroup::Save() {
    platform::Preferences::Current().SetString(kPrefsKey, platform::Dump(quizData_));
}

// The running game's progress goes too: kept, the next quiz's save would bring it back for the new family.
void QuizCategoryGroup::SetupLose() {
    platform::Preferences::Current().DeleteKey(kPrefsKey);
    quizData_ = {};
    currentQuizData_ = nullptr;
    currentWorkType_.reset();
}

void QuizCategoryGroup::Dispose() {
    if (data_->quizGraph) data_->quizGraph->Dispose();
    // Only the current choice is dropped; quizData_ stays until Initialize reads it again.
    currentQuizData_ = nullptr;
    currentWorkType_.reset();
}

std::vector<std::shared_ptr<BaseGraph>> QuizCategoryGroup::ReferencedGraphs() const {
    if (!data_->quizGraph) return {};
    return {data_->quizGraph};
}

}  // namespace hw::events
