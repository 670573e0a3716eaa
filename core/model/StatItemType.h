#pragma once

#include <cstdint>
#include <string_view>

namespace hw::core {

// The kinds of reward item; 2 and 3 are not used.
enum class StatItemType : std::int32_t {
    None = 0,
    Money = 1,
    HealthStat = 4,
    HappinessStat = 5,
    IntellectStat = 6,
    MoneyBundle = 7,
    AdsSkipTickets = 8,
    Energy = 9,
    TrophyScore = 10,
    HardCurrency = 11,
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(StatItemType value);

}  // namespace hw::core
