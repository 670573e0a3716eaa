#pragma once

#include <cstdint>

namespace hw::core {

// A farm crop; stored by its number.
enum class GrowObjectType : std::int32_t {
    None = 0,
    Potato = 1,
    Cucumber = 2,
    Carrot = 3,
    Tomato = 4,
    Pumpkin = 5,
    RedRose = 20,
    YellowTulip = 21,
    Chamomile = 22,
    Violet = 23,
    Lily = 24,
};

}  // namespace hw::core
