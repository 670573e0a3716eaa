#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace hw::platform

namespace hw::debug {

// A one-line text prompt with a title, confirm and cancel. One prompt at a time.
class TextInputPopup final : public platform::Component {
  public:
    struct TextInputResult {
        bool Confirmed = false;
        std::optional<std::string> Text;  // none when cancelled
    };
    using ResultHandler = std::function<void(const TextInputResult&)>;

    // Authored.
    platform::GameObject* container = nullptr;
    platform::Text* titleText = nullptr;
    platform::InputField* inputField = nullptr;
    platform::Text* placeholderText = nullptr;
    platform::Button* confirmButton = nullptr;
    platform::Button* cancelButton = nullptr;

    // Shows the prompt; the handler gets exactly one result. While a prompt is open it logs
    // "Popup already in use!", changes nothing and returns false.
    bool Show(const std::string& title, const std::string& placeholder, const std::string& initialValue,
              ResultHandler onResult);
    void OnConfirm();
    void OnCancel();
    // Hides the prompt and drops a pending result without delivering it.
    void Hide();
    bool IsPrompting() const { return static_cast<bool>(pending_); }

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Deliver(TextInputResult result);

    ResultHandler pending_;
    platform::UiEvent<>::ListenerId confirmListener_ = 0, cancelListener_ = 0;
};

}  // namespace hw::debug
