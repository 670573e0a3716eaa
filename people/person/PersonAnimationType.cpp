/*
 * Turns an animation value into its name through a switch generated from the header's list.
 */
#include "people/person/PersonAnimationType.h"

namespace hw::people {

std::string_view EnumName(PersonAnimationType value) {
    switch (value) {
#define HW_ENUM_CASE(name, value)   \
    case PersonAnimationType::name: \
        return #name;
        HW_PERSON_ANIMATION_TYPES(HW_ENUM_CASE)
#undef HW_ENUM_CASE
    }
    return {};
}

}  // namespace hw::people
