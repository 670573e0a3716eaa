#pragma once

#include <functional>
#include <vector>

#include "events/nodes/AnswerData.h"
#include "platform/engine/EngineEvent.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::ui {
class PersonPreviewView;
class UIClickDetector;
}  // namespace hw::ui

namespace hw::events {

class QuestionAnswerButtonView;

// What the dialogue and event cards share: the answer buttons laid out by their count, a tap on the text
// that completes its typing, and the single pick that closes the card and reports the answer's index.
class AnswersPopup : public ui::BasePopup {
  public:
    using AnswerCallback = std::function<void(int)>;

    // Authored.
    platform::RectTransform* viewPopup = nullptr;
    std::vector<QuestionAnswerButtonView*> answerViews;
    ui::PersonPreviewView* personPreviewView = nullptr;
    ui::UIClickDetector* clickDetector = nullptr;

  protected:
    // Shows one button per answer, lifts the view by `offsetPerAnswer` per answer plus `offset`, and
    // hands a tap on the text to `onTextClick` (no handler of an earlier showing stays on the detector).
    void ShowAnswers(const std::vector<AnswerData>& answersData, AnswerCallback callback,
                     float offsetPerAnswer, float offset, std::function<void()> onTextClick);
    void UnsubscribeClick();
    // Whether picking an answer also hides the person's portrait.
    virtual bool HidesPreviewOnAnswer() const { return true; }
    void OnDestroy() override;

  private:
    void OnAnswer(int index);

    AnswerCallback callback_;
    platform::EngineEvent<>::Id clickSubscription_ = 0;
    bool isClickSubscribed_ = false;
};

}  // namespace hw::events
