#pragma once

#include <functional>
#include <string>
#include <vector>

#include "events/nodes/AnswerData.h"
#include "events/popups/AnswersPopup.h"
#include "platform/engine/EngineEvent.h"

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
class DialoguePopup : public AnswersPopup {
  public:
    // Authored.
    ui::TextShowable* dialogueLabel = nullptr;
    platform::GameObject* phoneImage = nullptr;
    platform::Text* personNameLabel = nullptr;

    void Init(int personId, const std::string& personName, bool isPhoneCall, bool isFirstPopup,
              const std::string& questionText, const std::vector<AnswerData>& answersData,
              AnswerCallback callback);

  protected:
    // A phone call shows no portrait, so there is none to hide.
    bool HidesPreviewOnAnswer() const override { return !isPhoneCall_; }

  private:
    void OnTextClick();

    bool isPhoneCall_ = false;
};

}  // namespace hw::events
