#pragma once

#include <cstdint>

#include "platform/runtime/Json.h"

namespace hw::services {

// "hc_option_in_go_button": whether a video answer of an event can be paid with hard currency instead,
// at what price, and how often the video may be taken before its cool-down.
struct GoButtonHcOptionConfig {
    bool isEnabled = false;
    std::int32_t hardCurrencyPrice = 10;
    std::int32_t dailyLimit = 8;       // 0 or less: no cap
    float resetDurationHours = 12.0f;  // 0 or less: 12 hours
};
HW_JSON_RECORD(GoButtonHcOptionConfig, isEnabled, hardCurrencyPrice, dailyLimit, resetDurationHours)

}  // namespace hw::services
