/*
 * Filters a typed name byte by byte before cutting it, so dropped characters use up none of the
 * length limit.
 */
#include "people/household/PersonNameRules.h"

#include "platform/runtime/Utf8.h"

namespace hw::people {

std::string PersonNameRules::Limit(std::string_view name) {
    std::string kept;
    kept.reserve(name.size());
    for (char c : name) {
        // Bytes of multi-byte UTF-8 characters are 0x80 or higher; as a signed char they would be
        // negative and fall under the 0x20 test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) continue;
        kept.push_back(c);
    }
    return platform::Utf8::Truncate(kept, kMaxNameLength);
}

}  // namespace hw::people
