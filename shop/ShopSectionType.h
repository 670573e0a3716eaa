#pragma once

#include <cstdint>

namespace hw::shop {

// The sections of the shop popup.
enum class ShopSectionType : std::int32_t {
    Offers = 1,
    Money = 2,
    AdsSkipTickets = 3,
    Energy = 4,
    HardCurrency = 5,
    VideoRewards = 6,
};

}  // namespace hw::shop
