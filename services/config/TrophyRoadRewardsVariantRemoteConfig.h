#pragma once

#include <cstdint>

#include "platform/runtime/Json.h"

namespace hw::services {

// "trophy_road_rewards_variant": which of the trophy road's reward tables the player gets.
struct TrophyRoadRewardsVariantRemoteConfig {
    static constexpr std::int32_t DefaultVariantIndex = 0;
    static constexpr std::int32_t MaxVariantIndex = 3;

    std::int32_t VariantIndex = DefaultVariantIndex;

    static TrophyRoadRewardsVariantRemoteConfig CreateDefault() { return {}; }
};
HW_JSON_RECORD(TrophyRoadRewardsVariantRemoteConfig, VariantIndex)

}  // namespace hw::services
