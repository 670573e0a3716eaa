/*
 * Maps a stat kind to its name; the returned views point at string literals, so they stay valid
 * for the whole run.
 */
#include "core/model/StatType.h"

namespace hw::core {

std::string_view EnumName(StatType value) {
    switch (value) {
        case StatType::None:
            return "None";
        case StatType::Health:
            return "Health";
        case StatType::Happiness:
            return "Happiness";
        case StatType::Intellect:
            return "Intellect";
        case StatType::HardCurrency:
            return "HardCurrency";
        case StatType::Tickets:
            return "Tickets";
    }
    // Reached for numbers outside 0 to 5, such as 6.
    return {};
}

}  // namespace hw::core
