#pragma once

#include <cstdint>

#include "core/economy/HardCurrencySkipConfig.h"
#include "platform/runtime/Observable.h"

namespace hw::core {

// What skipping a running timer costs in hard currency.
class ISkipTimerPricing {
  public:
    virtual ~ISkipTimerPricing() = default;
    virtual std::int32_t CalculatePrice(float remainingSeconds) const = 0;
    // The current record to every new subscriber, then each change.
    virtual platform::Observable<HardCurrencySkipConfig> Config() const = 0;
};

}  // namespace hw::core
