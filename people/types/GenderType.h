#pragma once

#include <cstdint>
#include <string_view>

namespace hw::people {

// Stored as a number; event texts choose their wording by it.
enum class GenderType : std::int32_t {
    Male = 0,
    Female = 1,
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(GenderType value);

}  // namespace hw::people
