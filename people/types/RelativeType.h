#pragma once

#include <cstdint>

namespace hw::people {

// How another person is related to a person; worked out from the family lists, never stored.
enum class RelativeType : std::int32_t {
    None = 0,
    Parent = 1,
    Child = 2,
    Sibling = 3,
};

}  // namespace hw::people
