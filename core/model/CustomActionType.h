#pragma once

#include <cstdint>

namespace hw::core {

// The staged scenes of a house that scripted events play.
enum class CustomActionType : std::int32_t {
    None = 0,
    Married = 1,
    BornChild = 2,
    Car = 3,
    NewHouseCustomAction = 4,
};

}  // namespace hw::core
