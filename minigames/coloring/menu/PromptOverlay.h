#pragma once

#include <functional>
#include <string>

#include "minigames/coloring/menu/MenuOverlay.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::minigames::coloring {

// An overlay that asks: a title, an optional description, and an accept and a reject button (each shown
// only with a text). A callback decides whether the prompt closes; without one it always does.
class PromptOverlay : public MenuOverlay {
  public:
    // Authored.
    platform::Text* title = nullptr;
    platform::Text* description = nullptr;
    platform::Text* accept = nullptr;
    platform::Text* reject = nullptr;
    platform::Button* acceptButton = nullptr;
    platform::Button* rejectButton = nullptr;
    bool closeOnAccept = false;
    bool closeOnReject = false;
    std::function<void()> OnAccept;
    std::function<void()> OnReject;

    void SetPromptData(const std::string& titleText, const std::string& descriptionText,
                       const std::string& acceptText, const std::string& rejectText,
                       std::function<void()> onAccept, std::function<void()> onReject);
    void SetButtonsEvents(std::function<void()> onAccept, std::function<void()> onReject);
    void CloseOnAccept() { closeOnAccept = true; }
    void CloseOnReject() { closeOnReject = true; }
    void Accept();
    void Reject();
    void OnBack() override { Reject(); }

  protected:
    void Awake() override;

  private:
    void Answer(const std::function<void()>& callback, bool& closeFlag);
};

}  // namespace hw::minigames::coloring
