#pragma once

#include <cstdint>

namespace hw::core {

// A common point, or the milestone that opens the next house (one per house).
enum class TrophyRoadGoalType : std::int32_t {
    Common = 0,
    Milestone = 1,
};

}  // namespace hw::core
