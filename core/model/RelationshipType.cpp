/*
 * Maps a relationship stage to its name with a switch that has no default, so a new stage needs
 * its own case here.
 */
#include "core/model/RelationshipType.h"

namespace hw::core {

std::string_view EnumName(RelationshipType value) {
    switch (value) {
        case RelationshipType::None:
            return "None";
        case RelationshipType::LookingForPartner:
            return "LookingForPartner";
        case RelationshipType::Texting:
            return "Texting";
        case RelationshipType::DinderSearch:
            return "DinderSearch";
        case RelationshipType::FriendsSearch:
            return "FriendsSearch";
        case RelationshipType::EventsSearch:
            return "EventsSearch";
        case RelationshipType::Dating:
            return "Dating";
        case RelationshipType::Married:
            return "Married";
    }
    // A number such as 8 ends here; the empty result stays distinct from None, which returns
    // "None".
    return {};
}

}  // namespace hw::core
