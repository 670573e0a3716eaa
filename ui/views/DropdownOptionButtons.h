#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {
class Button;
class Dropdown;
class RectTransform;
}  // namespace hw::platform

namespace hw::ui {

// The options of a dropdown laid out as a row of buttons, so one tap picks one (the dropdown itself is
// state only). Refresh builds them once the options are there; the chosen one is marked.
class DropdownOptionButtons : public platform::Component {
  public:
    // Authored.
    platform::Dropdown* dropdown = nullptr;
    platform::RectTransform* container = nullptr;
    float buttonWidth = 220;
    float buttonHeight = 90;
    std::string buttonSprite = "popups/option";
    std::string selectedSprite = "popups/option_selected";
    // Node names, one per option (the option's text when empty or short).
    std::vector<std::string> names;

    void Refresh();

  protected:
    void OnDestroy() override;

  private:
    void MarkSelected();

    std::vector<platform::WeakRef<platform::Button>> buttons_;
    platform::WeakRef<platform::Dropdown> listened_;
    platform::UiEvent<int>::ListenerId listener_ = 0;
};

}  // namespace hw::ui
