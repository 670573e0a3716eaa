#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/Json.h"
#include "services/config/RecordApplier.h"

namespace hw::shop {

// The trophy-road step at which the premium road's advert asks for its popup (both 1-based).
struct TrophyGoalRemoteConfig {
    std::int32_t houseIndex = 1;
    std::int32_t trophyRoadIndex = 7;
};
HW_JSON_RECORD(TrophyGoalRemoteConfig, houseIndex, trophyRoadIndex)

// "trophy_road_config_tr": publishes the remote step, or the default (house 1, step 7) when the key has no
// value. A record that cannot be read, or that names a house or step below 1, is logged and the step in
// use stays.
class TrophyGoalRemoteApplier final : public services::RecordApplier<TrophyGoalRemoteConfig> {
  public:
    static constexpr const char* kKey = "trophy_road_config_tr";

    TrophyGoalRemoteApplier() : RecordApplier(kKey) {}

    void Apply(const std::string& value, services::IConfigService& configService) override;
    void ApplyDefault(services::IConfigService& configService) override;
};

}  // namespace hw::shop
