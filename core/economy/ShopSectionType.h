#pragma once

#include <cstdint>

namespace hw::core {

// The sections of the shop popup; the folders below the shop name them to open it there.
enum class ShopSectionType : std::int32_t {
    Offers = 1,
    Money = 2,
    AdsSkipTickets = 3,
    Energy = 4,
    HardCurrency = 5,
    VideoRewards = 6,
};

}  // namespace hw::core
