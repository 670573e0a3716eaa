/*
 * Applies the lock state to the button's nodes and filters the badge count through that state.
 */
#include "house/ui/BuyFurnitureButtonView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/views/LockedFeatureView.h"
#include "ui/views/NotificationCounter.h"

namespace hw::house {

void BuyFurnitureButtonView::SetUnlocked(bool unlocked) {
    isUnlocked_ = unlocked;
    if (lockedLook) lockedLook->SetActive(!unlocked);
    if (Button) Button->SetInteractable(unlocked);
    if (lockedFeatureView) unlocked ? lockedFeatureView->SetUnlocked() : lockedFeatureView->SetLocked();
}

void BuyFurnitureButtonView::SetNotificationStatus(int count) {
    if (notificationCounter) {
        // SetUnlocked does not redraw the badge: a count of 3 passed while locked shows 0 until
        // this runs again after the unlock.
        if (count > 0 && isUnlocked_)
            notificationCounter->SetNotificationCount(count);
        else
            notificationCounter->SetNotificationCount(0);
    }
    onUpdateNotification_.Invoke(count);
}

}  // namespace hw::house
