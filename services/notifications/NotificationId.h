#pragma once

#include <cstdint>

namespace hw::services {

// The local notifications the game schedules; the number is the device's notification id.
enum class NotificationId : std::uint8_t {
    DailyLogin_Claim = 1,
    GO_NewRewardsAvailable = 2,
    JobC_NewTasksAvailable = 3,
    Locations_CollectReward = 4,
    Shop_FreeCash = 5,
    TrophyRoad_ClaimReward = 6,
    Shop_FreeHardCurrency = 7,
    Shop_FreeAdsSkipTickets = 8,
    CheatsTestNotification = 100,
    Farm_harvest_ready = 101,
    Farm_special_ready = 102,
};

}  // namespace hw::services
