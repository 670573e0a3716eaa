#pragma once

#include <cstdint>
#include <string_view>

namespace hw::core {

// The kind of a household pet, stored as a number.
enum class PetType : std::int32_t {
    None = 0,
    Cat = 1,
    Dog = 2,
    Penguin = 3,
    Cat2 = 4,
    Dog2 = 5,
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(PetType value);
// A kind of animal: a named value other than None.
bool IsPetKind(PetType value);

}  // namespace hw::core
