/*
 * Prepares text in two ICU passes over UTF-16: letters are shaped first, then each line is
 * reordered. The order matters because joining depends on a letter's neighbours in logical order,
 * which reordering changes. When ICU reports a failure, a pass hands back its input unchanged.
 */
#include "platform/ui/TextShaping.h"

#include <unicode/ubidi.h>
#include <unicode/unistr.h>

#include <unicode/ushape.h>
#include "platform/ui/IcuUtf8.h"

#include <memory>
#include <vector>

namespace hw::platform {
namespace {

using icu_utf8::FromUtf8;
using icu_utf8::ToUtf8;

bool HasArabic(const icu::UnicodeString& text) {
    for (int32_t i = 0; i < text.length(); ++i) {
        char16_t c = text.charAt(i);
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F)) return true;
    }
    return false;
}

// A coarse test: Hebrew starts at 0x0590, but any later character, such as a Chinese one, passes
// too. That costs a bidi run and does not change the result.
bool NeedsBidi(const icu::UnicodeString& text) {
    for (int32_t i = 0; i < text.length(); ++i)
        if (text.charAt(i) >= 0x0590) return true;
    return false;
}

// Joined presentation forms; lam followed by alef becomes one ligature, so the text may shrink.
icu::UnicodeString ShapeLetters(const icu::UnicodeString& text) {
    if (!HasArabic(text)) return text;
    const uint32_t options =
        U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK;
    UErrorCode status = U_ZERO_ERROR;
    // The first call has no buffer and only measures, so U_BUFFER_OVERFLOW_ERROR is the expected
    // outcome here.
    int32_t length = u_shapeArabic(text.getBuffer(), text.length(), nullptr, 0, options, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return text;
    std::vector<UChar> shaped(static_cast<std::size_t>(length) + 1);
    // ICU functions do nothing when handed a failing status, so the overflow from measuring has to
    // be cleared.
    status = U_ZERO_ERROR;
    length = u_shapeArabic(text.getBuffer(), text.length(), shaped.data(),
                           static_cast<int32_t>(shaped.size()), options, &status);
    if (U_FAILURE(status)) return text;
    return icu::UnicodeString(shaped.data(), length);
}

struct BidiCloser {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

icu::UnicodeString ReorderLine(const icu::UnicodeString& line, TextDirection direction) {
    if (line.isEmpty()) return line;
    // An explicit right-to-left direction skips this shortcut, because even plain Latin text may
    // then have punctuation to move.
    if (direction != TextDirection::RightToLeft && !NeedsBidi(line)) return line;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_openSized(line.length(), 0, &status));
    if (U_FAILURE(status)) return line;
    // Odd levels run right to left, even ones left to right.
    UBiDiLevel level = direction == TextDirection::RightToLeft   ? UBiDiLevel{1}
                       : direction == TextDirection::LeftToRight ? UBiDiLevel{0}
                                                                 : UBiDiLevel{UBIDI_DEFAULT_LTR};
    // ICU keeps a pointer to the line's buffer instead of a copy, so line must stay alive and
    // unchanged until the reordered text is written.
    ubidi_setPara(bidi.get(), line.getBuffer(), line.length(), level, nullptr, &status);
    if (U_FAILURE(status)) return line;
    std::vector<UChar> visual(static_cast<std::size_t>(line.length()) + 1);
    // With capitals standing for Hebrew letters, "AB 12" comes out as "12 BA": the letters are
    // reversed, the number is not.
    int32_t length = ubidi_writeReordered(bidi.get(), visual.data(), static_cast<int32_t>(visual.size()),
                                          UBIDI_DO_MIRRORING, &status);
    if (U_FAILURE(status)) return line;
    return icu::UnicodeString(visual.data(), length);
}

}  // namespace

std::string TextShaping::Shape(std::string_view utf8) {
    if (utf8.empty()) return {};
    return ToUtf8(ShapeLetters(FromUtf8(utf8)));
}

std::string TextShaping::Fix(std::string_view utf8, const TextShapingOptions& options) {
    if (utf8.empty()) return {};
    icu::UnicodeString text = FromUtf8(utf8);
    if (options.shapeLetters) text = ShapeLetters(text);
    if (!options.reorder) return ToUtf8(text);
    icu::UnicodeString out;
    int32_t start = 0;
    // The bound is inclusive so that a final line is handled even when empty. For "a\n" the second
    // round has start 2, adds nothing, and start becomes 3, which ends the loop.
    while (start <= text.length()) {
        int32_t end = text.indexOf(u'\n', start);
        if (end < 0) end = text.length();
        icu::UnicodeString line(text, start, end - start);
        out += ReorderLine(line, options.direction);
        if (end < text.length()) out += u'\n';
        start = end + 1;
    }
    return ToUtf8(out);
}

bool TextShaping::IsRightToLeft(std::string_view localeCode) {
    // Without a separator find_first_of gives npos and the whole code is taken. The comparison is
    // case-sensitive.
    std::string_view language = localeCode.substr(0, localeCode.find_first_of("-_"));
    return language == "ar" || language == "he" || language == "fa" || language == "ur";
}

}  // namespace hw::platform
