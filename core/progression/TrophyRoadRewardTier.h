#pragma once

#include <string>

#include "core/progression/TrophyRoadRewardPayloads.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// One tier (free or premium) of a trophy-road point: at most one payload.
struct TrophyRoadRewardTier {
    std::string localizedLabel;  // shown on the card of kinds without an amount
    TrophyRoadRewardPayloadRef payload;
};
HW_JSON_RECORD(TrophyRoadRewardTier, localizedLabel, payload)

}  // namespace hw::core
