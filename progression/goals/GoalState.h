#pragma once

#include <cstdint>

namespace hw::progression {

// Where a goal stands; stored as its number.
enum class GoalState : std::int32_t {
    None = 0,          // open
    ReadyToClaim = 1,  // complete, the claim is offered
    AllClaimed = 2,    // claimed (an achievement: its last level)
};

}  // namespace hw::progression
