/*
 * Writes ticks as flagged decimal text and reads them back by parsing the whole text and masking
 * the flag off.
 */
#include "core/time/PackedUtcTicks.h"

#include <charconv>

namespace hw::core {

namespace {

// Bits 0 to 61, so masking clears both the flag and the sign bit.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

}  // namespace

std::string PackedUtcTicks::Pack(std::int64_t ticks) {
    return std::to_string((ticks & kTicksMask) | kUtcFlag);
}

std::optional<std::int64_t> PackedUtcTicks::Unpack(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing must consume the whole text: "12x" stops at the x and is refused.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value & kTicksMask;
}

std::optional<platform::DateTime> PackedUtcTicks::UnpackDate(std::string_view text) {
    std::optional<std::int64_t> ticks = Unpack(text);
    if (!ticks || *ticks > platform::DateTime::kMaxTicks) return std::nullopt;
    return platform::DateTime(*ticks, platform::DateTimeKind::Utc);
}

}  // namespace hw::core
