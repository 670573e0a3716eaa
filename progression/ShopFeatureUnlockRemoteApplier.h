#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/Json.h"
#include "services/config/IRemoteApplier.h"

namespace hw::progression {

// "shop_step_unlock_config": the trophy-road step (1-based) after which the shop opens.
struct ShopStepUnlockConfig {
    std::int32_t featureToWait = 0;
};
HW_JSON_RECORD(ShopStepUnlockConfig, featureToWait)

// Hands a remote shop step to ShopFeatureUnlocker, as the 0-based step it waits for. A value that is not
// such a record, or a step before the first, is logged with the key and ignored; without one the step in
// use stays.
class ShopFeatureUnlockRemoteApplier final : public services::IRemoteApplier {
  public:
    static constexpr const char* kKey = "shop_step_unlock_config";

    std::string_view Key() const override { return kKey; }
    void Apply(const std::string& value, services::IConfigService& configService) override;
};

}  // namespace hw::progression
