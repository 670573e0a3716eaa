#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/Json.h"
#include "services/config/RecordApplier.h"

namespace hw::shop {

// A trophy-road step (both 1-based): where the premium road's advert asks for its popup, or where the retro
// pack becomes available.
struct TrophyGoalRemoteConfig {
    std::int32_t houseIndex = 1;
    std::int32_t trophyRoadIndex = 7;
};
HW_JSON_RECORD(TrophyGoalRemoteConfig, houseIndex, trophyRoadIndex)

// A remote trophy-road step: "trophy_road_config_tr" (the premium advert's, default house 1, step 7) or
// "retro_pack_config_tr" (the retro pack's, default house 2, step 7). Publishes the remote step, or the
// default when the key has no value. A record that cannot be read, or that names a house or step below
// 1, is logged and the step in use stays.
class TrophyGoalRemoteApplier final : public services::RecordApplier<TrophyGoalRemoteConfig> {
  public:
    static constexpr const char* kKey = "trophy_road_config_tr";
    static constexpr const char* kRetroPackKey = "retro_pack_config_tr";

    // The premium advert's.
    TrophyGoalRemoteApplier() : TrophyGoalRemoteApplier(kKey, TrophyGoalRemoteConfig{}) {}
    TrophyGoalRemoteApplier(std::string key, TrophyGoalRemoteConfig defaults)
        : RecordApplier(std::move(key)), defaults_(defaults) {}
    static std::shared_ptr<TrophyGoalRemoteApplier> RetroPack() {
        return std::make_shared<TrophyGoalRemoteApplier>(kRetroPackKey, TrophyGoalRemoteConfig{2, 7});
    }

    void Apply(const std::string& value, services::IConfigService& configService) override;
    void ApplyDefault(services::IConfigService& configService) override;

  private:
    TrophyGoalRemoteConfig defaults_;
};

}  // namespace hw::shop
