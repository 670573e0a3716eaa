/*
 * Mirrors two badge values between the preferences and reactive properties. Initialize reads them
 * in; the setters write and save first and publish last, so a subscriber that reads the
 * preferences finds the new value.
 */
#include "farm/orders/shell/badges/FarmNotificationService.h"

#include <algorithm>

#include "platform/runtime/Preferences.h"

namespace hw::farm {

using platform::Preferences;

void FarmNotificationService::Initialize() {
    Preferences& prefs = Preferences::Current();
    // Clamped on reading too, so a stored -2 shows as 0, just as it would through
    // SetOrderReadyCount.
    notificationCount_.SetValue(std::max(prefs.GetInt(OrderReadyCountKey, 0), 0));
    newCultureBadge_.SetValue(prefs.GetInt(NewCultureBadgeKey, 0) != 0);
}

void FarmNotificationService::SetOrderReadyCount(int count) {
    count = std::max(count, 0);
    Preferences& prefs = Preferences::Current();
    prefs.SetInt(OrderReadyCountKey, count);
    prefs.Save();
    notificationCount_.SetValue(count);
}

void FarmNotificationService::MarkNewCultureUnlocked() {
    Preferences& prefs = Preferences::Current();
    prefs.SetInt(NewCultureBadgeKey, 1);
    prefs.Save();
    newCultureBadge_.SetValue(true);
}

void FarmNotificationService::ClearNewCultureBadge() {
    Preferences& prefs = Preferences::Current();
    prefs.SetInt(NewCultureBadgeKey, 0);
    prefs.Save();
    newCultureBadge_.SetValue(false);
}

}  // namespace hw::farm
