/*
 * Holds the calendar as a list whose order carries meaning: DailyLoginPopup shows index plus one
 * as the day's number and builds the final entry from the separate last-day template.
 */
#pragma once

#include <vector>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "progression/daily_login/DailyLoginRewardData.h"

namespace hw::progression {

// The login calendar (content/settings/DailyLoginRewardsContainer.json), day 1 first.
struct DailyLoginRewardsContainer : platform::ScriptableSingleton<DailyLoginRewardsContainer> {
    static constexpr const char* kAssetPath = "DailyLoginRewardsContainer";

    std::vector<DailyLoginRewardData> DailyLoginRewardsData;
};
HW_JSON_RECORD(DailyLoginRewardsContainer, DailyLoginRewardsData)

}  // namespace hw::progression
