/*
 * Fills the template answer buttons, waits for one pick and passes its index on through the
 * callback of Hide. ShowAnswers stores the answer callback and the click subscription; OnAnswer
 * and OnDestroy both give them up, so neither outlives its showing. isClickSubscribed_ tells
 * whether clickSubscription_ holds a live id.
 */
#include "events/popups/AnswersPopup.h"

#include <algorithm>

#include "events/popups/QuestionAnswerButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/input/UIClickDetector.h"
#include "ui/views/PersonPreviewView.h"

namespace hw::events {

void AnswersPopup::ShowAnswers(const std::vector<AnswerData>& answersData, AnswerCallback callback,
                               float offsetPerAnswer, float offset, std::function<void()> onTextClick) {
    callback_ = std::move(callback);
    // Buttons left from a showing with more answers would otherwise stay visible.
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
        viewPopup->SetAnchoredPosition(
            {0, offsetPerAnswer * static_cast<float>(answersData.size()) + offset});

    UnsubscribeClick();
    if (clickDetector != nullptr) {
        clickSubscription_ = clickDetector->OnClick().Add(std::move(onTextClick));
        isClickSubscribed_ = true;
    }
}

void AnswersPopup::OnAnswer(int index) {
    UnsubscribeClick();
    for (QuestionAnswerButtonView* view : answerViews)
        if (view != nullptr) view->Disable();
    if (HidesPreviewOnAnswer() && personPreviewView != nullptr) personPreviewView->Hide();
    // The callback moves out before Hide, and the closure holds its own copy, so a handler that
    // calls ShowAnswers again can store a new callback_ without it being cleared here. A
    // moved-from std::function has no specified state, hence the explicit nullptr.
    AnswerCallback callback = std::move(callback_);
    callback_ = nullptr;
    Hide(false, [callback, index] {
        if (callback) callback(index);
    });
}

void AnswersPopup::UnsubscribeClick() {
    if (!isClickSubscribed_) return;
    if (clickDetector != nullptr) clickDetector->OnClick().Remove(clickSubscription_);
    isClickSubscribed_ = false;
}

void AnswersPopup::OnDestroy() {
    UnsubscribeClick();
    callback_ = nullptr;
    ui::BasePopup::OnDestroy();
}

}  // namespace hw::events
