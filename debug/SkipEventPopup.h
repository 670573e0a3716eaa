#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::debug {

// A question with up to one answer per button; the callback hears the chosen answer's index, and the
// back button answers 0, as the first answer does.
class SkipEventPopup final : public platform::Component {
  public:
    // Authored.
    platform::Text* mainLabel = nullptr;
    std::vector<platform::Button*> answerButtons;
    platform::Button* backCloseButton = nullptr;

    void Activate(const std::string& mainText, const std::vector<std::string>& answers,
                  std::function<void(int)> callback);

  private:
    void Answer(int index);

    std::function<void(int)> callback_;
};

}  // namespace hw::debug
