#include "events/popups/DialoguePopup.h"

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/feedback/UIButtonManager.h"
#include "events/popups/QuestionAnswerButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/input/UIClickDetector.h"
#include "ui/views/PersonPreviewView.h"
#include "ui/views/TextShowable.h"

namespace hw::events {

void DialoguePopup::Init(int personId, const std::string& personName, bool isPhoneCall, bool isFirstPopup,
                         const std::string& questionText, const std::vector<AnswerData>& answersData,
                         AnswerCallback callback) {
    isPhoneCall_ = isPhoneCall;
    if (isPhoneCall) {
        if (phoneImage != nullptr) phoneImage->SetActive(true);
        if (personPreviewView != nullptr) personPreviewView->Hide(true);
        if (isFirstPopup) {
            if (core::SoundsManager* sounds = core::SoundsManager::Instance())
                sounds->PlaySound(core::SoundContainer::Instance().PhoneCall);
        }
    } else {
        if (phoneImage != nullptr) phoneImage->SetActive(false);
        if (personPreviewView != nullptr) {
            personPreviewView->Initialize(personId);
            personPreviewView->Show();
        }
    }
    if (dialogueLabel != nullptr) dialogueLabel->ShowText(questionText);
    if (personNameLabel != nullptr) personNameLabel->SetText(personName);

    ShowAnswers(answersData, std::move(callback), 45.0f, -20.0f, [this] { OnTextClick(); });
}

void DialoguePopup::OnTextClick() {
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance())
        buttons->OnClick(nullptr, nullptr, core::HapticTypes::Selection);
    UnsubscribeClick();
    if (dialogueLabel != nullptr) dialogueLabel->QuickShowing();
}

}  // namespace hw::events
