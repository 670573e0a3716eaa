#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/DateTime.h"

namespace hw::core {

// The packed form some keys store a UTC instant in: its ticks with bit 62 set as the UTC flag, written as
// a decimal number.
struct PackedUtcTicks {
    static constexpr std::int64_t kUtcFlag = std::int64_t{1} << 62;

    static std::string Pack(std::int64_t ticks);
    static std::string Pack(platform::DateTime utc) { return Pack(utc.Ticks()); }
    // The ticks of a packed text; nullopt for text that is not a decimal 64-bit number.
    static std::optional<std::int64_t> Unpack(std::string_view text);
    // The instant of a packed text; nullopt as above, and for ticks outside the calendar.
    static std::optional<platform::DateTime> UnpackDate(std::string_view text);
};

}  // namespace hw::core
