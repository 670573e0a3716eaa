#pragma once

#include <string>
#include <vector>

#include "services/notifications/NotificationId.h"

namespace hw::services {

// What a notification shows, by id: its title and body entries in the UI string table. A special
// notification is not spaced by the cool-down of the ordinary ones.
struct NotificationData {
    NotificationId id{};
    std::string titleEntry;
    std::string bodyEntry;
    bool isSpecialPriority = false;
};

// The data of every id that has one ("notification_N_title" / "notification_N_body"); the test
// notification of the debug tools is special.
const std::vector<NotificationData>& DefaultNotificationData();

}  // namespace hw::services
