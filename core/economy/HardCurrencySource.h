#pragma once

#include <cstdint>
#include <string>

namespace hw::core {

// Why hard currency was spent; analytics receives the name in lower case.
enum class HardCurrencySource : std::int32_t {
    Cloth = 0,
    Furniture = 1,
    AdvertSkip = 2,
    HotSection = 3,
    Pets = 4,
    Question = 5,
    Cheat = 6,
    TrophyRoad = 7,
    HotOffer = 8,
    WorkSkip = 9,
    PlotUpgrade = 10,
    FarmBarnUpgrade = 11,
    FarmSkipTimer = 12,
};

namespace HardCurrencySourceExtensions {
// "farmskiptimer" for FarmSkipTimer; the number for a value outside the list.
std::string AnalyticsString(HardCurrencySource source);
}  // namespace HardCurrencySourceExtensions

}  // namespace hw::core
