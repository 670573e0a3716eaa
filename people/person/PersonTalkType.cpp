/*
 * Maps a talk type to its name with cases generated from the list that builds the enum.
 */
#include "people/person/PersonTalkType.h"

namespace hw::people {

std::string_view EnumName(PersonTalkType value) {
    switch (value) {
#define HW_ENUM_CASE(name, value) \
    case PersonTalkType::name:    \
        return #name;
        HW_PERSON_TALK_TYPES(HW_ENUM_CASE)
#undef HW_ENUM_CASE
    }
    return {};
}

}  // namespace hw::people
