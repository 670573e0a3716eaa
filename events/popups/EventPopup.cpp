#include "events/popups/EventPopup.h"

#include "core/localization/LocalizedStringExtensions.h"
#include "events/GraphsActionSystemController.h"
#include "events/popups/QuestionAnswerButtonView.h"
#include "events/selection/BaseCategoryGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCase.h"
#include "ui/input/UIClickDetector.h"
#include "ui/views/PersonPreviewView.h"
#include "ui/views/TextShowable.h"

namespace hw::events {

void EventPopup::Init(int personId, const std::string& questionText,
                      const std::vector<AnswerData>& answersData, AnswerCallback callback) {
    callback_ = std::move(callback);
    ShowCategory();
    if (personPreviewView != nullptr) {
        personPreviewView->Initialize(personId);
        personPreviewView->Show();
    }
    if (eventLabel != nullptr) eventLabel->ShowText(questionText);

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
        viewPopup->SetAnchoredPosition({0, 90.0f * static_cast<float>(answersData.size()) - 495.0f});

    UnsubscribeClick();
    if (clickDetector != nullptr) {
        // The card completes its typing without click feedback.
        clickSubscription_ = clickDetector->OnClick().Add([this] {
            UnsubscribeClick();
            if (eventLabel != nullptr) eventLabel->QuickShowing();
        });
        isClickSubscribed_ = true;
    }
}

void EventPopup::ShowCategory() {
    GraphsActionSystemController* controller = GraphsActionSystemController::Instance();
    const BaseCategoryGroup* category = controller != nullptr ? controller->ActiveCategory().get() : nullptr;
    if (categoryName != nullptr) {
        std::string name = category != nullptr ? core::LocalizedStringExtensions::GetFixedLocalizedString(
                                                     category->ActionCategoryLocalizedName())
                                               : std::string();
        categoryName->SetText(platform::TextCase::ToUpper(name));
    }
    // The category's header colour and icon come with the event popup settings; until then the template's
    // look stays.
}

void EventPopup::OnAnswer(int index) {
    UnsubscribeClick();
    for (QuestionAnswerButtonView* view : answerViews)
        if (view != nullptr) view->Disable();
    if (personPreviewView != nullptr) personPreviewView->Hide();
    AnswerCallback callback = std::move(callback_);
    callback_ = nullptr;
    Hide(false, [callback, index] {
        if (callback) callback(index);
    });
}

void EventPopup::UnsubscribeClick() {
    if (!isClickSubscribed_) return;
    if (clickDetector != nullptr) clickDetector->OnClick().Remove(clickSubscription_);
    isClickSubscribed_ = false;
}

void EventPopup::OnDestroy() {
    UnsubscribeClick();
    callback_ = nullptr;
    ui::BasePopup::OnDestroy();
}

}  // namespace hw::events
