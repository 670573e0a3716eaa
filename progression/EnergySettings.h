#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "progression/EnergyConfigData.h"

namespace hw::progression {

// The authored energy settings (content/settings/EnergySettings.json); EnergyController starts from them.
struct EnergySettings : platform::ScriptableSingleton<EnergySettings> {
    static constexpr const char* kAssetPath = "EnergySettings";

    bool featureToggle = true;
    std::vector<EnergyConfigData> energyConfigs;  // by house; the last serves every later house
    std::int32_t energyPerStory = 5;
    std::string adPlacementId = "EnergyAd";
    std::int32_t maxVideoRewards = 5;
};
HW_JSON_RECORD(EnergySettings, featureToggle, energyConfigs, energyPerStory, adPlacementId, maxVideoRewards)

}  // namespace hw::progression
