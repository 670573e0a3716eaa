/*
 * Keeps an input field's text, focus and select-all flag in step with the labels that show them.
 * Text set by code and typed characters both go through Show, which updates the text label and the
 * placeholder. Typing is accepted only between ActivateInputField and DeactivateInputField, and
 * disabling the field also ends the edit.
 */
#include "platform/ui/InputField.h"

#include "platform/runtime/Utf8.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Text.h"

namespace hw::platform {

InputField::InputField() {
    CanvasRegistry::AddField(*this);
}

InputField::~InputField() {
    CanvasRegistry::RemoveField(*this);
}

void InputField::SetText(std::string text) {
    SetTextWithoutNotify(std::move(text));
    onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    if (characterLimit_ > 0) text = Utf8::Truncate(text, characterLimit_);
    text_ = std::move(text);
    Show();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Setting the text again truncates it and raises onValueChanged: "hello" under a new limit of
    // 3 becomes "hel".
    if (characterLimit_ > 0 && Utf8::Count(text_) > characterLimit_) SetText(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Show();
}

void InputField::SetPlaceholder(Text* text) {
    placeholder_ = text;
    Show();
}

void InputField::Show() {
    CanvasRegistry::ShapeChanged();
    if (textComponent_) textComponent_->SetText(text_);
    if (placeholder_) placeholder_->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    selectAll_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the callbacks run, so a handler that deactivates the field again returns
    // early instead of raising onEndEdit twice.
    focused_ = false;
    selectAll_ = false;
    onEndEdit_.Invoke(text_);
}

bool InputField::ProcessCharacter(char32_t ch) {
    if (!focused_ || ch == 0) return false;
    // With everything selected the character is checked against an empty base, so a full field
    // still accepts it. The text and the selection stay untouched until the character has passed.
    std::string base = selectAll_ ? std::string() : text_;
    if (characterLimit_ > 0 && Utf8::Count(base) >= characterLimit_) return false;
    if (validator_) {
        ch = validator_(base, Utf8::Count(base), ch);
        if (ch == 0) return false;
    }
    selectAll_ = false;
    Utf8::Append(base, ch);
    text_ = std::move(base);
    Show();
    onValueChanged_.Invoke(text_);
    return true;
}

int InputField::TypeText(std::string_view utf8) {
    int accepted = 0;
    Utf8::ForEach(utf8, [&](char32_t ch) { accepted += ProcessCharacter(ch) ? 1 : 0; });
    return accepted;
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace hw::platform
