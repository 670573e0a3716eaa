#pragma once

#include <cstdint>
#include <string_view>

namespace hw::people {

// A person's career rank in the current job, stored as a number. InitNone marks a person who has never
// been given a rank.
enum class WorkStatusType : std::int32_t {
    InitNone = 0,
    None = 1,
    Junior = 2,
    Middle = 3,
    Senior = 4,
    Lead = 5,
    Director = 6,
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(WorkStatusType value);

}  // namespace hw::people
