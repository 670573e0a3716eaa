/*
 * Walks, counts, builds and shortens UTF-8 text by code point instead of by byte. ForEach does the
 * decoding for Count and Truncate, and Append is the encoder that Truncate uses to write the kept
 * code points back.
 */
#pragma once

#include <string>
#include <string_view>

namespace hw::platform::Utf8 {

// Code points of a UTF-8 string; a malformed byte counts as one.
template <class F>
void ForEach(std::string_view s, F&& fn) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; a stray continuation byte counts as one.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the string is taken byte by byte, which keeps the reads
        // below in bounds.
        if (i + static_cast<std::size_t>(len) > s.size()) len = 1;
        // The mask keeps the lead byte's payload bits: C3 A9 gives 3, then 3 * 64 + 41 = 233,
        // which is U+00E9.
        char32_t cp = len == 1 ? b : static_cast<char32_t>(b & (0x7F >> len));
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        fn(cp);
        i += static_cast<std::size_t>(len);
    }
}

inline int Count(std::string_view s) {
    int n = 0;
    ForEach(s, [&n](char32_t) { ++n; });
    return n;
}

// U+20AC, for example, takes the three-byte branch and becomes E2 82 AC.
inline void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The first `count` code points.
inline std::string Truncate(std::string_view s, int count) {
    std::string out;
    ForEach(s, [&](char32_t cp) {
        // ForEach cannot stop early, so the remaining code points are visited but ignored. A zero
        // or negative count gives an empty string.
        if (count-- > 0) Append(out, cp);
    });
    return out;
}

}  // namespace hw::platform::Utf8
