#pragma once

#include <cstdint>
#include <string_view>

namespace hw::core {

// A person's education stage, stored as a number.
enum class EducationType : std::int32_t {
    None = 0,
    Kindergarten = 1,
    Elementary = 2,
    Middle = 3,
    High = 4,
    University = 5,
    Graduate = 6,
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(EducationType value);

}  // namespace hw::core
