#pragma once

#include <cstdint>

namespace hw::shop {

// Where the HUD ad offer stands in its cycle.
enum class AdOfferState : std::int32_t {
    Available = 0,        // views left in the cycle, the short rest over
    InterimCooldown = 1,  // views left, resting between two views
    MainCooldown = 2,     // the cycle used up, resting until its main timer ends
};

}  // namespace hw::shop
