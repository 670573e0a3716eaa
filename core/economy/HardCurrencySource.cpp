/*
 * Maps each spend reason to a fixed lower-case string, so the reported names do not depend on how
 * the enumerators are spelled.
 */
#include "core/economy/HardCurrencySource.h"

namespace hw::core::HardCurrencySourceExtensions {

std::string AnalyticsString(HardCurrencySource source) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new source that has no name here.
    switch (source) {
        case HardCurrencySource::Cloth:
            return "cloth";
        case HardCurrencySource::Furniture:
            return "furniture";
        case HardCurrencySource::AdvertSkip:
            return "advertskip";
        case HardCurrencySource::HotSection:
            return "hotsection";
        case HardCurrencySource::Pets:
            return "pets";
        case HardCurrencySource::Question:
            return "question";
        case HardCurrencySource::Cheat:
            return "cheat";
        case HardCurrencySource::TrophyRoad:
            return "trophyroad";
        case HardCurrencySource::HotOffer:
            return "hotoffer";
        case HardCurrencySource::WorkSkip:
            return "workskip";
        case HardCurrencySource::PlotUpgrade:
            return "plotupgrade";
        case HardCurrencySource::FarmBarnUpgrade:
            return "farmbarnupgrade";
        case HardCurrencySource::FarmSkipTimer:
            return "farmskiptimer";
    }
    // Reached by a value cast from a number outside the enum: 13 comes out as "13".
    return std::to_string(static_cast<std::int32_t>(source));
}

}  // namespace hw::core::HardCurrencySourceExtensions
