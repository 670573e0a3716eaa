#pragma once

#include <functional>
#include <string>
#include <vector>

#include "events/nodes/AnswerData.h"
#include "events/popups/AnswersPopup.h"
#include "platform/engine/EngineEvent.h"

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
class EventPopup : public AnswersPopup {
  public:
    // Authored.
    ui::TextShowable* eventLabel = nullptr;
    platform::Text* categoryName = nullptr;
    platform::Image* headerImage = nullptr;
    platform::Image* categoryIcon = nullptr;

    void Init(int personId, const std::string& questionText, const std::vector<AnswerData>& answersData,
              AnswerCallback callback);
};

}  // namespace hw::events
