/*
 * Reorders one line by walking its code points from last to first and appending them to a shared
 * builder. Characters that must keep their reading order wait in a second buffer, which Flush
 * empties before anything else is appended.
 */
#include "core/localization/HebrewFixer.h"

#include <unicode/uchar.h>

#include "platform/runtime/Utf8.h"

namespace hw::core {
namespace {

bool IsHebrew(char32_t c) {
    return c >= 0x0590 && c <= 0x05FF;
}

bool IsLetterOrDigit(char32_t c) {
    auto cp = static_cast<UChar32>(c);
    return u_isalpha(cp) || u_isdigit(cp);
}

// Zero means the character closes nothing, so FixLine can test the result directly. Round brackets
// are absent because they are mirrored instead.
char32_t OpenerOf(char32_t closer) {
    switch (closer) {
        case U'>':
            return U'<';
        case U']':
            return U'[';
        case U'}':
            return U'{';
        default:
            return 0;
    }
}

char32_t Mirrored(char32_t c) {
    if (c == U'(') return U')';
    if (c == U')') return U'(';
    return c;
}

}  // namespace

void HebrewFixer::Flush() {
    // The buffer was filled walking backwards, so emptying it from the back restores reading order.
    for (auto it = LtrBuffer_.rbegin(); it != LtrBuffer_.rend(); ++it) platform::Utf8::Append(builder_, *it);
    LtrBuffer_.clear();
}

std::string HebrewFixer::FixLine(std::string_view str) {
    if (str.empty()) return {};
    builder_.clear();
    LtrBuffer_.clear();

    // Code points rather than bytes, so every script (and characters beyond 16 bits) stays whole.
    std::vector<char32_t> input;
    input.reserve(str.size());
    platform::Utf8::ForEach(str, [&input](char32_t c) { input.push_back(c); });

    // The index is signed so that the loop can end below zero.
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(input.size()) - 1; i >= 0; --i) {
        const char32_t c = input[static_cast<std::size_t>(i)];
        if (char32_t opener = OpenerOf(c)) {
            Flush();
            // Looks left for the nearest opener, without counting nested pairs.
            std::ptrdiff_t j = i - 1;
            while (j >= 0 && input[static_cast<std::size_t>(j)] != opener) --j;
            if (j >= 0) {
                for (std::ptrdiff_t k = j; k <= i; ++k)
                    platform::Utf8::Append(builder_, input[static_cast<std::size_t>(k)]);
                // Continues left of the opener: for "{0}" at positions 0 to 2, all three are
                // copied forwards and i becomes 0.
                i = j;
                continue;
            }
            platform::Utf8::Append(builder_, c);
            continue;
        }
        if (IsHebrew(c)) {
            Flush();
            platform::Utf8::Append(builder_, c);
        } else if (IsLetterOrDigit(c)) {
            LtrBuffer_.push_back(c);
        } else {
            Flush();
            // Swapping keeps pairs facing inwards: "(12)" is read as ")", "2", "1", "(" and comes
            // out as "(12)".
            platform::Utf8::Append(builder_, Mirrored(c));
        }
    }
    // A run at the very start of the line has no character before it to flush it.
    Flush();
    return builder_;
}

}  // namespace hw::core
