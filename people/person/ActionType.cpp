/*
 * Expands the action list into a switch that returns each entry's name, so new entries need no
 * edit here.
 */
#include "people/person/ActionType.h"

namespace hw::people {

std::string_view EnumName(ActionType value) {
    switch (value) {
#define HW_ENUM_CASE(name, value) \
    case ActionType::name:        \
        return #name;
        HW_ACTION_TYPES(HW_ENUM_CASE)
#undef HW_ENUM_CASE
    }
    return {};
}

}  // namespace hw::people
