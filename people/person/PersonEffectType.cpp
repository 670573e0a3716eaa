/*
 * Turns an effect kind into its name, with switch cases generated from the header's list macro.
 */
#include "people/person/PersonEffectType.h"

namespace hw::people {

std::string_view EnumName(PersonEffectType value) {
    switch (value) {
#define HW_ENUM_CASE(name, value) \
    case PersonEffectType::name:  \
        return #name;
        HW_PERSON_EFFECT_TYPES(HW_ENUM_CASE)
#undef HW_ENUM_CASE
    }
    return {};
}

}  // namespace hw::people
