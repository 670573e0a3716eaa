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
    callback_ = std::move(callback);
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

    for (QuestionAnswerButtonView* view : answerViews)
        if (view != nullptr) view->gameObject().SetActive(false);
    const int count = static_cast<int>(std::min(answersData.size(), answerViews.size()));
    for (int i = 0; i < count; ++i) {
        QuestionAnswerButtonView* view = answerViews[static_cast<std::size_t>(i)];
        if (view == nullptr) continue;
        view->gameObject().SetActive(true);
        view->Init(answersData[static_cast<std::size_t>(i)], [this, i] { OnAnswer(i); });
    }
    if (viewPopup != nullptr)
        viewPopup->SetAnchoredPosition({0, 45.0f * static_cast<float>(answersData.size()) - 20.0f});

    UnsubscribeClick();  // no handler of an earlier showing stays on the detector
    if (clickDetector != nullptr) {
        clickSubscription_ = clickDetector->OnClick().Add([this] { OnTextClick(); });
        isClickSubscribed_ = true;
    }
}

void DialoguePopup::OnTextClick() {
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance())
        buttons->OnClick(nullptr, nullptr, core::HapticTypes::Selection);
    UnsubscribeClick();
    if (dialogueLabel != nullptr) dialogueLabel->QuickShowing();
}

void DialoguePopup::OnAnswer(int index) {
    UnsubscribeClick();
    for (QuestionAnswerButtonView* view : answerViews)
        if (view != nullptr) view->Disable();
    if (!isPhoneCall_ && personPreviewView != nullptr) personPreviewView->Hide();
    AnswerCallback callback = std::move(callback_);
    callback_ = nullptr;
    Hide(false, [callback, index] {
        if (callback) callback(index);
    });
}

void DialoguePopup::UnsubscribeClick() {
    if (!isClickSubscribed_) return;
    if (clickDetector != nullptr) clickDetector->OnClick().Remove(clickSubscription_);
    isClickSubscribed_ = false;
}

void DialoguePopup::OnDestroy() {
    UnsubscribeClick();
    callback_ = nullptr;
    ui::BasePopup::OnDestroy();
}

}  // namespace hw::events
