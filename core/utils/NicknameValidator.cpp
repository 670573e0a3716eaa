#include "core/utils/NicknameValidator.h"

#include <algorithm>

namespace hw::core {

std::optional<char16_t> NicknameValidator::Validate(std::u16string& text, int& pos, char16_t ch) const {
    if (ch == u'\t' || ch == u'\n' || ch == u'\r') return std::nullopt;
    pos = std::clamp(pos, 0, static_cast<int>(text.size()));
    if (ch == u' ' && (pos == 0 || text[static_cast<size_t>(pos) - 1] == u' ')) return std::nullopt;
    if (static_cast<int>(text.size()) >= maxLength) return std::nullopt;
    // Half of a surrogate pair: emoji and everything else outside the basic plane.
    if (ch >= 0xD800 && ch <= 0xDFFF) return std::nullopt;
    if (fontHasGlyph && !fontHasGlyph(ch)) return std::nullopt;
    text.insert(text.begin() + pos, ch);
    ++pos;
    return ch;
}

}  // namespace hw::core
