/*
 * Generates one switch case for each entry of the kind list, so a kind added there gets its name
 * without an edit here.
 */
#include "core/effects/EffectType.h"

namespace hw::core {

std::string_view EnumName(EffectType value) {
    switch (value) {
#define HW_ENUM_CASE(name, value) \
    case EffectType::name:        \
        return #name;
        HW_EFFECT_TYPES(HW_ENUM_CASE)
#undef HW_ENUM_CASE
    }
    return {};
}

}  // namespace hw::core
