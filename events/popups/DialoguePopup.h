#pragma once

#include <functional>
#include <string>
#include <vector>

#include "events/nodes/AnswerData.h"
#include "platform/engine/EngineEvent.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class GameObject;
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

// A person speaks (or phones) and the player picks one of the answers; reports the answer's index.
class DialoguePopup : public ui::BasePopup {
  public:
    using AnswerCallback = std::function<void(int)>;

    // Authored.
    ui::TextShowable* dialogueLabel = nullptr;
    platform::RectTransform* viewPopup = nullptr;
    std::vector<QuestionAnswerButtonView*> answerViews;
    ui::PersonPreviewView* personPreviewView = nullptr;
    platform::GameObject* phoneImage = nullptr;
    platform::Text* personNameLabel = nullptr;
    ui::UIClickDetector* clickDetector = nullptr;

    void Init(int personId, const std::string& personName, bool isPhoneCall, bool isFirstPopup,
              const std::string& questionText, const std::vector<AnswerData>& answersData,
              AnswerCallback callback);

  protected:
    void OnDestroy() override;

  private:
    void OnTextClick();
    void OnAnswer(int index);
    void UnsubscribeClick();

    bool isPhoneCall_ = false;
    AnswerCallback callback_;
    platform::EngineEvent<>::Id clickSubscription_ = 0;
    bool isClickSubscribed_ = false;
};

}  // namespace hw::events
