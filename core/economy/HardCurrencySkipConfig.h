#pragma once

#include <cstdint>

#include "platform/runtime/Json.h"

namespace hw::core {

// The price of skipping a timer in hard currency (remote key "hard_currency_skip_config").
struct HardCurrencySkipConfig {
    static constexpr const char* kRemoteKey = "hard_currency_skip_config";

    std::int32_t skipMinPrice = 5;
    std::int32_t skipMaxPrice = 999;
    std::int32_t skipPricePerMinute = 5;
    std::int32_t noRvPrice = 10;      // the timer-skip popup offers its video skip up to this price
    std::int32_t notEnoughFlow = 10;  // carried; nothing reads it
};
HW_JSON_RECORD(HardCurrencySkipConfig, skipMinPrice, skipMaxPrice, skipPricePerMinute, noRvPrice,
               notEnoughFlow)

}  // namespace hw::core
