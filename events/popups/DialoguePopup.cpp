/*
 * Fills the dialogue card with speaker, text and answers, and finishes the typing at the first tap
 * on the text.
 */
#include "events/popups/DialoguePopup.h"

#include "core/feedback/UIButtonManager.h"
#include "events/popups/PopupSpeaker.h"
#include "events/popups/QuestionAnswerButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/input/UIClickDetector.h"
#include "ui/views/TextShowable.h"

namespace hw::events {

void DialoguePopup::Init(int personId, const std::string& personName, bool isPhoneCall, bool isFirstPopup,
                         const std::string& questionText, const std::vector<AnswerData>& answersData,
                         AnswerCallback callback) {
    isPhoneCall_ = isPhoneCall;
    ShowPopupSpeaker(phoneImage, personPreviewView, personId, isPhoneCall, isFirstPopup);
    if (dialogueLabel != nullptr) dialogueLabel->ShowText(questionText);
    if (personNameLabel != nullptr) personNameLabel->SetText(personName);

    // Buttons stand 90 apart, so a lift of 45 per answer keeps the middle of their column at one
    // height: one answer moves the view to 25, three to 115.
    ShowAnswers(answersData, std::move(callback), 45.0f, -20.0f, [this] { OnTextClick(); });
}

void DialoguePopup::OnTextClick() {
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance())
        buttons->OnClick(nullptr, nullptr, core::HapticTypes::Selection);
    // One tap is enough: later taps give no click feedback until Init subscribes again.
    UnsubscribeClick();
    if (dialogueLabel != nullptr) dialogueLabel->QuickShowing();
}

}  // namespace hw::events
