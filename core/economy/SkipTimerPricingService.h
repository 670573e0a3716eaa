#pragma once

#include <memory>

#include "core/economy/ISkipTimerPricing.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::services {
class IConfigService;
}

namespace hw::core {

// Prices a timer skip by the minutes left: skipPricePerMinute a started minute, within the bounds (the
// minimum wins over a smaller maximum). A remote record replaces the defaults.
class SkipTimerPricingService final : public ISkipTimerPricing {
  public:
    using Inject = platform::Deps<services::IConfigService>;

    explicit SkipTimerPricingService(std::shared_ptr<services::IConfigService> configService);

    std::int32_t CalculatePrice(float remainingSeconds) const override;
    platform::Observable<HardCurrencySkipConfig> Config() const override { return config_.AsReadOnly(); }
    void Dispose() { subscriptions_.Clear(); }

  private:
    platform::ReactiveProperty<HardCurrencySkipConfig> config_{HardCurrencySkipConfig{}};
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::core
