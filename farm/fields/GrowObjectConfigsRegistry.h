#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/GrowObjectType.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizedString.h"

namespace hw::farm {

// One crop: its name and picture, how long it grows, what its seed costs and what one crop sells for.
struct GrowObjectConfig {
    core::GrowObjectType growObjectType = core::GrowObjectType::None;
    platform::LocalizedString GrowObjectLocalizedName;
    std::string IconSprite;
    double growSeconds = 60;       // from planting to ripe, on a plot of level 0; > 0
    std::int32_t seedPrice = 5;    // money, paid when planted; >= 0
    std::int32_t sellPrice = 10;   // money for one crop sold at the barn; > seedPrice
    bool unlockedAtStart = false;  // plantable before any trophy-road reward
};
HW_JSON_RECORD(GrowObjectConfig, growObjectType, GrowObjectLocalizedName, IconSprite, growSeconds, seedPrice,
               sellPrice, unlockedAtStart)

// Every crop of the farm (content/settings/GrowObjectConfigs.json), in the seed popup's order. A crop
// that is no crop, repeats another or has a price or a time out of range is refused with a warning.
struct GrowObjectConfigsRegistry : platform::ScriptableSingleton<GrowObjectConfigsRegistry> {
    static constexpr const char* kAssetPath = "GrowObjectConfigs";

    std::vector<GrowObjectConfig> configs;

    // None for a crop without a config.
    const GrowObjectConfig* Get(core::GrowObjectType type) const;
    void Initialize();
};
HW_JSON_RECORD(GrowObjectConfigsRegistry, configs)

}  // namespace hw::farm
