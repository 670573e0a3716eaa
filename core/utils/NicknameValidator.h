#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hw::core {

// Decides each character typed into a person's name. Texts are UTF-16 code units, as the input field
// holds them.
class NicknameValidator {
  public:
    int maxLength = 15;
    // Whether the name font has a glyph for a character; empty: every character is allowed.
    std::function<bool(char16_t)> fontHasGlyph;

    // The accepted character (inserted at the caret, which moves on), or nothing.
    std::optional<char16_t> Validate(std::u16string& text, int& pos, char16_t ch) const;
};

}  // namespace hw::core
