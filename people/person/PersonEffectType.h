#pragma once

#include <cstdint>
#include <string_view>

namespace hw::people {

// Emotion effects shown over a person.
#define HW_PERSON_EFFECT_TYPES(X) \
    X(None, 0)                    \
    X(Sleep, 1)                   \
    X(Angry, 2)                   \
    X(Happy, 3)                   \
    X(Sad, 4)                     \
    X(Singing, 5)                 \
    X(PlayGuitar, 6)              \
    X(Crying, 7)                  \
    X(Laughing, 8)                \
    X(Kiss, 9)                    \
    X(Looking, 10)                \
    X(WateringCan, 11)            \
    X(DiggingV1, 12)              \
    X(DiggingV2, 13)              \
    X(WeedingV1_L, 14)            \
    X(WeedingV1_R, 15)            \
    X(WeedingV2, 16)              \
    X(Censor, 17)

enum class PersonEffectType : std::int32_t {
#define HW_ENUM_VALUE(name, value) name = value,
    HW_PERSON_EFFECT_TYPES(HW_ENUM_VALUE)
#undef HW_ENUM_VALUE
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(PersonEffectType value);

}  // namespace hw::people
