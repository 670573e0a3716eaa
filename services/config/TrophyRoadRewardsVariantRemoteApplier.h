#pragma once

#include <string>
#include <string_view>

#include "services/config/IRemoteApplier.h"

namespace hw::services {

// Reads "trophy_road_rewards_variant" as an integer or as a {"VariantIndex"} object, pins it to the
// variants that exist (logged with the key when it had to) and publishes it; the default without a value.
class TrophyRoadRewardsVariantRemoteApplier final : public IRemoteApplier {
  public:
    static constexpr const char* kKey = "trophy_road_rewards_variant";

    std::string_view Key() const override { return kKey; }
    void Apply(const std::string& value, IConfigService& configService) override;
    void ApplyDefault(IConfigService& configService) override;

  private:
    bool published_ = false;
};

}  // namespace hw::services
