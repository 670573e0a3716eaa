#pragma once

#include <cstdint>
#include <string_view>

namespace hw::services {

// Where a ticket (or a video) pays for something; the number is part of the saved data of some callers.
enum class AdsSource : std::int32_t {
    Quiz = 0,
    BoostIncome = 1,
    Furniture = 2,
    Cloth = 3,
    Pet = 4,
    PersonStat = 5,
    WorkTaskSkip = 6,
    Question = 7,
    Hazard = 8,
    EnergyReward = 9,
    InteractiveObjectUpgrade = 10,
    ShopRvSection = 11,
    WorkTaskX2 = 12,
    NotEnoughFlow = 13,
    AdOffer = 14,
    FarmPlotGrowSkip = 15,
};

// The placement text analytics reports for a source ("diamonds_nef" for NotEnoughFlow); a number outside
// the enumeration gives "unknown".
std::string_view AnalyticsString(AdsSource source);

}  // namespace hw::services
