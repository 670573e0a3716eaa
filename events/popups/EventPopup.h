#pragma once

#include <functional>
#include <string>
#include <vector>

#include "events/nodes/AnswerData.h"
#include "platform/engine/EngineEvent.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::ui {
class PersonPreviewView;
class TextShowable;
class UIClickDetector;
}  // namespace hw::ui

namespace hw::events {

class QuestionAnswerButtonView;

// An event card headed by the running event's category; the player picks one of the answers. Reports the
// answer's index.
class EventPopup : public ui::BasePopup {
  public:
    using AnswerCallback = std::function<void(int)>;

    // Authored.
    ui::TextShowable* eventLabel = nullptr;
    platform::Text* categoryName = nullptr;
    platform::RectTransform* viewPopup = nullptr;
    std::vector<QuestionAnswerButtonView*> answerViews;
    ui::PersonPreviewView* personPreviewView = nullptr;
    platform::Image* headerImage = nullptr;
    platform::Image* categoryIcon = nullptr;
    ui::UIClickDetector* clickDetector = nullptr;

    void Init(int personId, const std::string& questionText, const std::vector<AnswerData>& answersData,
              AnswerCallback callback);

  protected:
    void OnDestroy() override;

  private:
    void OnAnswer(int index);
    void UnsubscribeClick();
    void ShowCategory();

    AnswerCallback callback_;
    platform::EngineEvent<>::Id clickSubscription_ = 0;
    bool isClickSubscribed_ = false;
};

}  // namespace hw::events
