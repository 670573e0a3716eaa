#pragma once

#include <cstdint>
#include <string_view>

namespace hw::people {

// Talk bubbles shown over a person.
#define HW_PERSON_TALK_TYPES(X) \
    X(None, 0)                  \
    X(LayOnBed, 1)              \
    X(Kiss, 2)                  \
    X(Dance, 3)                 \
    X(FriendlyTalk, 4)          \
    X(Argue, 5)                 \
    X(LaughTogether, 6)         \
    X(ScoldAChild, 7)           \
    X(PlayWithAChild, 8)        \
    X(BlameFriends, 9)

enum class PersonTalkType : std::int32_t {
#define HW_ENUM_VALUE(name, value) name = value,
    HW_PERSON_TALK_TYPES(HW_ENUM_VALUE)
#undef HW_ENUM_VALUE
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(PersonTalkType value);

}  // namespace hw::people
