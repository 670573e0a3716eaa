/*
 * Asks the player for one line of text and hands the outcome to a callback. Show fills the widgets
 * and stores the handler in pending_, which also marks the prompt as open; the buttons lead
 * through OnConfirm or OnCancel to Deliver. Widgets are optional, so each use is guarded by a null
 * check.
 */
#include "debug/TextInputPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace hw::debug {

void TextInputPopup::Awake() {
    if (confirmButton) confirmListener_ = confirmButton->onClick().AddListener([this] { OnConfirm(); });
    if (cancelButton) cancelListener_ = cancelButton->onClick().AddListener([this] { OnCancel(); });
}

void TextInputPopup::OnDestroy() {
    if (confirmButton) confirmButton->onClick().RemoveListener(confirmListener_);
    if (cancelButton) cancelButton->onClick().RemoveListener(cancelListener_);
}

void TextInputPopup::OnDisable() {
    pending_ = nullptr;
}

bool TextInputPopup::Show(const std::string& title, const std::string& placeholder,
                          const std::string& initialValue, ResultHandler onResult) {
    if (pending_) {
        platform::Log::Error("Popup already in use!");
        return false;
    }
    if (titleText) titleText->SetText(title);
    if (inputField) inputField->SetText(initialValue);
    if (placeholderText) placeholderText->SetText(placeholder);
    if (container) container->SetActive(true);
    if (inputField) inputField->ActivateInputField();
    pending_ = std::move(onResult);
    return true;
}

void TextInputPopup::Deliver(TextInputResult result) {
    // Taken first: the handler may open the next prompt.
    ResultHandler handler = std::move(pending_);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly; otherwise
    // IsPrompting could still answer true.
    pending_ = nullptr;
    // Hiding comes before the handler runs, because Hide clears pending_ and would wipe a prompt
    // the handler has just opened.
    Hide();
    if (handler) handler(result);
}

void TextInputPopup::OnConfirm() {
    if (!pending_) return Hide();
    Deliver({true, inputField ? inputField->text() : std::string()});
}

void TextInputPopup::OnCancel() {
    if (!pending_) return Hide();
    Deliver({false, std::nullopt});
}

void TextInputPopup::Hide() {
    if (container) container->SetActive(false);
    pending_ = nullptr;
}

}  // namespace hw::debug
