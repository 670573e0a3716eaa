#pragma once

#include <cstdint>

namespace hw::services {

// The player's balance and total play time at the moment of an event, handed to the analytics calls that
// report them.
struct PlayerTotals {
    std::int32_t money = 0;
    std::int32_t playTime = 0;  // whole seconds
};

}  // namespace hw::services
