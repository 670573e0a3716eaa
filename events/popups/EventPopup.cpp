/*
 * Fills the event card with category header, portrait, text and answers; the pick itself is
 * handled by AnswersPopup.
 */
#include "events/popups/EventPopup.h"

#include "events/popups/EventPopupSettings.h"
#include "events/popups/QuestionAnswerButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/input/UIClickDetector.h"
#include "ui/views/PersonPreviewView.h"
#include "ui/views/TextShowable.h"

namespace hw::events {

// The view rises by 90 per answer from -495, the same step that parts the buttons, so the last
// button keeps its height on the screen: two answers put the view at -315, three at -225.
void EventPopup::Init(int personId, const std::string& questionText,
                      const std::vector<AnswerData>& answersData, AnswerCallback callback) {
    ShowActiveCategoryHeader(categoryName, headerImage, categoryIcon);
    if (personPreviewView != nullptr) {
        personPreviewView->Initialize(personId);
        personPreviewView->Show();
    }
    if (eventLabel != nullptr) eventLabel->ShowText(questionText);

    // The card completes its typing without click feedback.
    ShowAnswers(answersData, std::move(callback), 90.0f, -495.0f, [this] {
        UnsubscribeClick();
        if (eventLabel != nullptr) eventLabel->QuickShowing();
    });
}

}  // namespace hw::events
