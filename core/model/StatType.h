#pragma once

#include <cstdint>
#include <string_view>

namespace hw::core {

// The person stat kinds (and the currencies that travel with stat rewards).
enum class StatType : std::int32_t {
    None = 0,
    Health = 1,
    Happiness = 2,
    Intellect = 3,
    HardCurrency = 4,
    Tickets = 5,
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(StatType value);

}  // namespace hw::core
