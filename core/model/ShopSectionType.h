#pragma once

#include <cstdint>

namespace hw::core {

// The sections of the shop popup; the numbers are what the remote section order names. Declared low, so
// the folders below the shop can open it at one.
enum class ShopSectionType : std::int32_t {
    Offers = 1,
    Money = 2,
    AdsSkipTickets = 3,
    Energy = 4,
    HardCurrency = 5,
    VideoRewards = 6,
};

}  // namespace hw::core
