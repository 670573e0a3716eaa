/*
 * Switches the button between its two looks and sets the badge to 1 or 0; unassigned parts are
 * skipped.
 */
#include "progression/daily_login/DailyLoginButtonView.h"

#include "platform/engine/GameObject.h"
#include "ui/views/NotificationCounter.h"

namespace hw::progression {

void DailyLoginButtonView::SetNotification(bool hasReward) {
    if (notificationCounter) notificationCounter->SetNotificationCount(hasReward ? 1 : 0);
    if (baseView) baseView->SetActive(!hasReward);
    if (hasRewardView) hasRewardView->SetActive(hasReward);
}

}  // namespace hw::progression
