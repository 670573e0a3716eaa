#pragma once

#include <cstdint>
#include <string_view>

namespace hw::core {

// The kind of an offer, stored as a number.
enum class PromoId : std::int32_t {
    None = 0,
    NoAds = 1,
    PremiumJob = 2,
    RetroPack = 3,
    TrophyRoad = 4,
    HotOffer = 5,
    RentX2 = 6,
    HouseOffer2 = 7,
    HouseOffer3 = 8,
    HouseOffer4 = 9,
    HouseOffer5 = 10,
    WelcomePack = 11,
    WelcomePack2 = 12,
    WelcomePack3 = 13,
    WelcomePack4 = 14,
    HouseOffer6 = 15,
    HouseOffer7 = 16,
    HouseOffer8 = 17,
    MoreFieldsFlowers = 18,
    MoreFieldsVegetables = 19,
};

}  // namespace hw::core
