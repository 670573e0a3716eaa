#pragma once

#include <cstdint>

namespace hw::progression {

// The look of a reward card on the trophy road.
enum class TrophyRoadPointState : std::int32_t { Base = 0, Collected = 1, Claim = 2, Current = 3, Next = 4 };

}  // namespace hw::progression
