/*
 * Asks one question of the active person's quiz and turns the answer into one of two outputs. Load
 * rejects a negative index, which Activate relies on when it wraps the index round the quiz's
 * length. Activate gets the quiz from the category registry, shows the popup and returns; the
 * popup's callback completes the node later. A missing quiz goes on as a wrong answer, while a
 * missing popup abandons the run.
 */
#include "events/nodes/QuizQuestionNode.h"

#include <memory>

#include "events/nodes/NodeFields.h"
#include "events/nodes/NodePeople.h"
#include "events/popups/QuizPopup.h"
#include "events/quiz/QuizSettings.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "events/selection/QuizCategoryGroup.h"
#include "platform/runtime/Log.h"
#include "ui/popups/PopupManager.h"

namespace hw::events {

bool QuizQuestionNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kGoodOutput);
    AddOutputPort(kBadOutput);
    if (!node_fields::Read(fields, "questionIndex", questionIndex, error)) return false;
    // In C++ the remainder of a negative number is negative, so -1 would become a huge position
    // once cast to size_t in Activate.
    if (questionIndex < 0) {
        error = "\"questionIndex\" must be 0 or more";
        return false;
    }
    return true;
}

void QuizQuestionNode::Activate() {
    const int personId = RolePersonId(*this, PersonType::ActivePerson);
    CategoryGroupRegistry* registry = CategoryGroupRegistry::Instance();
    auto group = std::dynamic_pointer_cast<QuizCategoryGroup>(
        registry != nullptr ? registry->Get(ActionCategoryType::Quiz) : nullptr);
    // Played outside the quiz category (the developer panel), the quiz is picked here.
    if (group && group->CurrentQuizData() == nullptr) group->PrepareQuiz(personId);
    const QuizData* quiz = group ? group->CurrentQuizData() : nullptr;
    if (quiz == nullptr || quiz->quizQuestionsData.empty()) {
        // Skipped, and the event goes on as after a wrong answer.
        platform::Log::Warning("[QuizQuestionNode] no quiz to ask for person " + std::to_string(personId));
        Complete(kBadOutput);
        return;
    }
    const int count = static_cast<int>(quiz->quizQuestionsData.size());
    // The empty check above guarantees a count of at least 1, so the remainder is defined. With 5
    // questions, index 7 asks position 2, and the popup is given that same wrapped position.
    const QuizQuestionData& question =
        quiz->quizQuestionsData[static_cast<std::size_t>(questionIndex % count)];
    ui::PopupManager* popups = ui::PopupManager::Instance();
    QuizPopup* popup = popups != nullptr ? popups->ShowPopup<QuizPopup>() : nullptr;
    if (popup == nullptr) {
        platform::Log::Error("[QuizQuestionNode] no QuizPopup to show");
        Abandon();
        return;
    }
    popup->Initialize(personId, question, questionIndex % count, count, [this, popup](bool isSuccess) {
        // The popup is hidden before completing, so it is already told to go when the next node
        // starts and perhaps shows its own.
        popup->Hide();
        Complete(isSuccess ? kGoodOutput : kBadOutput);
    });
}

}  // namespace hw::events
