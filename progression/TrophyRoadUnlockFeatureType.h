#pragma once

#include <cstdint>

namespace hw::progression {

// The features that the trophy road unlocks; stored by value, compared for equality only.
enum class TrophyRoadUnlockFeatureType : std::int32_t {
    Shop = 21,
};

}  // namespace hw::progression
