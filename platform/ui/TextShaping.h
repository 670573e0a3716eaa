#pragma once

#include <string>
#include <string_view>

namespace hw::platform {

enum class TextDirection {
    Auto,  // from the first strong letter; left to right when there is none
    LeftToRight,
    RightToLeft,
};

struct TextShapingOptions {
    bool shapeLetters = true;  // Arabic letters to their joined presentation forms (lam-alef as one)
    bool reorder = true;       // logical to visual order, mirroring brackets in right-to-left runs
    TextDirection direction = TextDirection::Auto;
};

// Prepares right-to-left text for a renderer that draws code points left to right without shaping:
// Arabic letters are shaped (ICU u_shapeArabic) and each line is put in visual order (ICU bidi, line
// level), so runs of Latin letters and digits keep their reading order inside Arabic or Hebrew.
// UTF-8 in and out; invalid UTF-8 becomes U+FFFD.
struct TextShaping {
    // Letter shaping only; the text stays in logical order.
    static std::string Shape(std::string_view utf8);
    // Shaping and reordering, line by line ("\n" separates lines and stays in place).
    static std::string Fix(std::string_view utf8, const TextShapingOptions& options = {});
    // Languages written right to left: "ar", "he", "fa", "ur" (with or without a region, "ar-EG").
    static bool IsRightToLeft(std::string_view localeCode);
};

}  // namespace hw::platform
