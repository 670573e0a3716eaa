/*
 * Maps a reward item kind to its name. The names and numbers are separate from StatType's: health
 * is "HealthStat" and 4 here, but "Health" and 1 there.
 */
#include "core/model/StatItemType.h"

namespace hw::core {

std::string_view EnumName(StatItemType value) {
    switch (value) {
        case StatItemType::None:
            return "None";
        case StatItemType::Money:
            return "Money";
        case StatItemType::HealthStat:
            return "HealthStat";
        case StatItemType::HappinessStat:
            return "HappinessStat";
        case StatItemType::IntellectStat:
            return "IntellectStat";
        case StatItemType::MoneyBundle:
            return "MoneyBundle";
        case StatItemType::AdsSkipTickets:
            return "AdsSkipTickets";
        case StatItemType::Energy:
            return "Energy";
        case StatItemType::TrophyScore:
            return "TrophyScore";
        case StatItemType::HardCurrency:
            return "HardCurrency";
    }
    // The gap at 2 and 3 ends here, as does any number above 11.
    return {};
}

}  // namespace hw::core
