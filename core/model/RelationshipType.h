#pragma once

#include <cstdint>
#include <string_view>

namespace hw::core {

// A person's relationship stage, stored as a number.
enum class RelationshipType : std::int32_t {
    None = 0,
    LookingForPartner = 1,
    Texting = 2,
    DinderSearch = 3,
    FriendsSearch = 4,
    EventsSearch = 5,
    Dating = 6,
    Married = 7,
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(RelationshipType value);

}  // namespace hw::core
