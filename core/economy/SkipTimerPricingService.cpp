/*
 * Follows the remote skip config through a subscription and prices a timer from its latest record,
 * by started minutes and within the configured limits.
 */
#include "core/economy/SkipTimerPricingService.h"

#include <algorithm>
#include <cmath>

#include "services/config/IConfigService.h"

namespace hw::core {

SkipTimerPricingService::SkipTimerPricingService(std::shared_ptr<services::IConfigService> configService) {
    if (configService)
        configService->GetConfig<HardCurrencySkipConfig>(HardCurrencySkipConfig::kRemoteKey)
            .Subscribe(
                [this](const HardCurrencySkipConfig& config) { config_.SetValueAndForceNotify(config); })
            .AddTo(subscriptions_);
}

std::int32_t SkipTimerPricingService::CalculatePrice(float remainingSeconds) const {
    const HardCurrencySkipConfig& config = config_.Value();
    // A time that is not a number or below zero costs the least.
    const double seconds = std::isfinite(remainingSeconds) && remainingSeconds > 0 ? remainingSeconds : 0;
    // A started minute is charged in full: 61 seconds make 2 minutes, or 10 at 5 per minute.
    const double minutes = std::ceil(seconds / 60.0);
    // Computed in double so that a long timer cannot overflow the integer; the cast below sees
    // only prices under the maximum.
    const double price = static_cast<double>(config.skipPricePerMinute) * minutes;
    if (price < config.skipMinPrice) return config.skipMinPrice;
    if (price < config.skipMaxPrice) return static_cast<std::int32_t>(price);
    // If the maximum is configured below the minimum, the minimum wins.
    return std::max(config.skipMaxPrice, config.skipMinPrice);
}

}  // namespace hw::core
