/*
 * Looks up a hand object's name through a switch generated from the enum's own list, so both stay
 * in step.
 */
#include "people/person/HandObjectType.h"

namespace hw::people {

std::string_view EnumName(HandObjectType value) {
    switch (value) {
#define HW_ENUM_CASE(name, value) \
    case HandObjectType::name:    \
        return #name;
        HW_HAND_OBJECT_TYPES(HW_ENUM_CASE)
#undef HW_ENUM_CASE
    }
    return {};
}

}  // namespace hw::people
