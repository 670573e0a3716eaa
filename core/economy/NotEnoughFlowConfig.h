#pragma once

#include <cstdint>

#include "platform/runtime/Json.h"

namespace hw::core {

// The tuning of the hard-currency refill (remote key "not_enough_flow_config"); the defaults hold until a
// remote record arrives.
struct NotEnoughFlowConfig {
    static constexpr const char* kRemoteKey = "not_enough_flow_config";

    std::int32_t maxDeficitForAd = 5;     // the largest shortfall a video refill covers
    std::int32_t adViewCapping = 3;       // refills per period
    std::int32_t cappingResetHours = 24;  // the period, from the refill that reaches the cap
    std::int32_t adRewardAmount = 5;      // hard currency per refill
};
HW_JSON_RECORD(NotEnoughFlowConfig, maxDeficitForAd, adViewCapping, cappingResetHours, adRewardAmount)

}  // namespace hw::core
