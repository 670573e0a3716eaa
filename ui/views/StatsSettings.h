#pragma once

#include <string>
#include <vector>

#include "core/model/StatType.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"

namespace hw::ui {

// The look of stat changes (content/settings/StatsSettings.json): the icon of each stat, the rewarded
// boost of a stat bar, and the art and timing of the floating stat card. Sprites are sprite keys.
struct StatsSettings : platform::ScriptableSingleton<StatsSettings> {
    static constexpr const char* kAssetPath = "StatsSettings";

    struct StatSprite {
        core::StatType statType = core::StatType::None;
        std::string sprite;
    };
    struct StatBoostData {
        core::StatType statType = core::StatType::None;
        int incrementCount = 0;
        int minValueToIncrement = 0;
    };

    std::vector<StatSprite> statTypesToSprites;
    std::vector<StatBoostData> statsBoostData;
    platform::Color PositiveChangeColor = platform::Color::White();
    platform::Color NegativeChangeColor = platform::Color::White();
    float ShowDuration = 1;
    std::string StatChangeViewPrefab = "StatChangeView";
    std::string MoneyIcon;
    std::string TrophyScoreIcon;
    std::string PositiveBackground;
    std::string PositiveBackgroundArrow;
    std::string NegativeBackground;
    std::string NegativeBackgroundArrow;
    std::string RvBackground;
    std::string RvBackgroundArrow;
    std::string PositiveHeader;
    std::string NegativeHeader;
    std::string RvPositiveHeader;

    // The first icon listed for the stat; "" with the error logged when there is none.
    std::string GetSprite(core::StatType statType) const;
    // The first boost listed for the stat, or nullptr.
    const StatBoostData* GetStatBoostData(core::StatType statType) const;

    // A negative show time is refused (logged) for the default: the card would never wait.
    void Initialize();
};
HW_JSON_RECORD(StatsSettings::StatSprite, statType, sprite)
HW_JSON_RECORD(StatsSettings::StatBoostData, statType, incrementCount, minValueToIncrement)
HW_JSON_RECORD(StatsSettings, statTypesToSprites, statsBoostData, PositiveChangeColor, NegativeChangeColor,
               ShowDuration, StatChangeViewPrefab, MoneyIcon, TrophyScoreIcon, PositiveBackground,
               PositiveBackgroundArrow, NegativeBackground, NegativeBackgroundArrow, RvBackground,
               RvBackgroundArrow, PositiveHeader, NegativeHeader, RvPositiveHeader)

}  // namespace hw::ui
