#pragma once

#include <cstddef>
#include <string_view>

namespace hw::platform {

// The length of a UTF-8 text as the interface's text rules count it: in UTF-16 units, so a letter with
// an umlaut is one and a character beyond the basic plane (most emoji) is two. Bytes that begin no
// sequence are not counted.
inline std::size_t TextLength(std::string_view utf8) {
    std::size_t length = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

}  // namespace hw::platform
