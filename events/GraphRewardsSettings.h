#pragma once

#include <string>

#include "core/model/StatType.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::events {

// The looks of the event reward track (content/settings/GraphRewardsSettings.json): the sprites of its
// cards, and the cool-down after a completed track when energy is off.
struct GraphRewardsSettings : platform::ScriptableSingleton<GraphRewardsSettings> {
    static constexpr const char* kAssetPath = "GraphRewardsSettings";

    std::string RewardMoneySprite = "hud/money_icon";
    std::string rewardHealthSprite = "stats/health";
    std::string rewardHappinessSprite = "stats/happiness";
    std::string rewardIntellectSprite = "stats/intellect";
    std::string rewardHardCurrencySprite = "hud/hard_currency_icon";
    std::string rewardTicketSprite = "icon_ads_skip_ticket";
    float groupsIntervalInSeconds = 14400.0f;

    // The sprite of a stat reward; empty for None (money has its own).
    const std::string& GetStatSprite(core::StatType statType) const {
        static const std::string kNone;
        switch (statType) {
            case core::StatType::Health:
                return rewardHealthSprite;
            case core::StatType::Happiness:
                return rewardHappinessSprite;
            case core::StatType::Intellect:
                return rewardIntellectSprite;
            case core::StatType::HardCurrency:
                return rewardHardCurrencySprite;
            case core::StatType::Tickets:
                return rewardTicketSprite;
            default:
                return kNone;
        }
    }
};
HW_JSON_RECORD(GraphRewardsSettings, RewardMoneySprite, rewardHealthSprite, rewardHappinessSprite,
               rewardIntellectSprite, rewardHardCurrencySprite, rewardTicketSprite, groupsIntervalInSeconds)

}  // namespace hw::events
