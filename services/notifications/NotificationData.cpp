/*
 * Builds the table that links notification ids to their string-table entries, deriving both entry
 * names from the id's number.
 */
#include "services/notifications/NotificationData.h"

namespace hw::services {

namespace {

NotificationData Entry(NotificationId id, bool special = false) {
    // Shop_FreeCash is 5, so its entries are notification_5_title and notification_5_body.
    const std::string number = std::to_string(static_cast<int>(id));
    return {id, "notification_" + number + "_title", "notification_" + number + "_body", special};
}

}  // namespace

const std::vector<NotificationData>& DefaultNotificationData() {
    using Id = NotificationId;
    // Built on the first call and shared by later ones. A NotificationManager given this table
    // ignores requests for an id that is not listed here.
    static const std::vector<NotificationData> data = {
        Entry(Id::DailyLogin_Claim),
        Entry(Id::GO_NewRewardsAvailable),
        Entry(Id::JobC_NewTasksAvailable),
        Entry(Id::Locations_CollectReward),
        Entry(Id::Shop_FreeCash),
        Entry(Id::TrophyRoad_ClaimReward),
        Entry(Id::Shop_FreeHardCurrency),
        Entry(Id::Shop_FreeAdsSkipTickets),
        Entry(Id::CheatsTestNotification, true),
        Entry(Id::Farm_harvest_ready),
        Entry(Id::Farm_special_ready),
    };
    return data;
}

}  // namespace hw::services
