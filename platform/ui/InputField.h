#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {

class Text;

// An editable single-line text. Typed characters pass the validator (which may change or refuse each)
// and the character limit; every accepted one raises onValueChanged, and ending the edit raises
// onEndEdit. Text is UTF-8; limits and positions count code points.
class InputField : public Selectable, public IPointerClickHandler {
  public:
    // (text so far, insert position, typed character) -> the character to insert, or 0 to refuse it.
    using Validator = std::function<char32_t(const std::string& text, int position, char32_t ch)>;

    InputField();
    ~InputField() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return characterLimit_; }  // 0 = none
    void SetCharacterLimit(int limit);
    void SetValidator(Validator validator) { validator_ = std::move(validator); }
    Text* textComponent() const { return textComponent_; }
    void SetTextComponent(Text* text);
    Text* placeholder() const { return placeholder_; }
    void SetPlaceholder(Text* text);

    UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    bool isFocused() const { return focused_; }
    // Focuses the field; the current text is selected, so the first typed character replaces it.
    void ActivateInputField();
    // Ends the edit (onEndEdit) when focused.
    void DeactivateInputField();
    // One typed character; false when refused (not focused, the limit, or the validator).
    bool ProcessCharacter(char32_t ch);
    // Types each character of a UTF-8 string; returns how many were accepted.
    int TypeText(std::string_view utf8);

    void OnPointerClick(PointerEventData& eventData) override;

  protected:
    void OnDisable() override;

  private:
    void Show();
    std::string text_;
    int characterLimit_ = 0;
    Validator validator_;
    Text* textComponent_ = nullptr;
    Text* placeholder_ = nullptr;
    bool focused_ = false;
    bool selectAll_ = false;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace hw::platform
