/*
 * Gives a crop number its name, its analytics group and a yes-or-no answer on whether it is a real
 * crop. The name switch also serves as the list of valid crops, because IsCrop relies on it, while
 * the group comes from number ranges alone.
 */
#include "core/model/GrowObjectType.h"

namespace hw::core {

std::string_view EnumName(GrowObjectType value) {
    switch (value) {
        case GrowObjectType::None:
            return "None";
        case GrowObjectType::Potato:
            return "Potato";
        case GrowObjectType::Cucumber:
            return "Cucumber";
        case GrowObjectType::Carrot:
            return "Carrot";
        case GrowObjectType::Tomato:
            return "Tomato";
        case GrowObjectType::Pumpkin:
            return "Pumpkin";
        case GrowObjectType::RedRose:
            return "RedRose";
        case GrowObjectType::YellowTulip:
            return "YellowTulip";
        case GrowObjectType::Chamomile:
            return "Chamomile";
        case GrowObjectType::Violet:
            return "Violet";
        case GrowObjectType::Lily:
            return "Lily";
    }
    return {};
}

std::string_view GetGrowObjectGroupString(GrowObjectType value) {
    const auto n = static_cast<std::int32_t>(value);
    // The ranges rest on the enum's numbering: 3 falls in 1 to 5, 22 in 20 to 24, and 6 to 19
    // belong to neither. A crop numbered 25 would stay "unknown" until the upper bound moves.
    if (n >= static_cast<std::int32_t>(GrowObjectType::Potato) &&
        n <= static_cast<std::int32_t>(GrowObjectType::Pumpkin))
        return "vegetables";
    if (n >= static_cast<std::int32_t>(GrowObjectType::RedRose) &&
        n <= static_cast<std::int32_t>(GrowObjectType::Lily))
        return "flowers";
    return "unknown";
}

bool IsCrop(GrowObjectType value) {
    // None needs its own test because it has a name too; 7 has none and is rejected by the second
    // half.
    return value != GrowObjectType::None && !EnumName(value).empty();
}

}  // namespace hw::core
