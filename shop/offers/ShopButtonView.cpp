/*
 * Keeps the shop button's lock state and applies it to the lock view, the badge and the button's
 * taps. Show and Hide wrap the base view's transitions and switch taps around them.
 */
#include "shop/offers/ShopButtonView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "ui/views/LockedFeatureView.h"
#include "ui/views/NotificationCounter.h"

namespace hw::shop {

// The badge is not recomputed here: a count sent while locked was displayed as 0 and has to be
// sent again after unlocking.
void ShopButtonView::SetUnlocked(bool unlocked) {
    isUnlocked_ = unlocked;
    if (lockedFeatureView) {
        if (unlocked) {
            lockedFeatureView->SetUnlocked();
        } else {
            lockedFeatureView->SetLocked();
        }
    }
    if (Button) Button->SetInteractable(unlocked);
}

void ShopButtonView::SetNotificationActivity(int count) {
    if (notificationCounter) notificationCounter->SetNotificationCount(isUnlocked_ ? count : 0);
}

void ShopButtonView::ToggleFreeIcon(bool enable) {
    if (freeIconNotification) freeIconNotification->SetActive(enable);
}

void ShopButtonView::Show(bool immediately, Callback callback) {
    // The view may be gone when the show ends; the weak reference then skips the button, while
    // callback still runs.
    platform::WeakRef<ShopButtonView> self(this);
    BaseView::Show(immediately, [self, callback = std::move(callback)] {
        if (ShopButtonView* view = self.Get(); view && view->Button && view->isUnlocked_)
            view->Button->SetInteractable(true);
        if (callback) callback();
    });
}

void ShopButtonView::Hide(bool immediately, Callback callback) {
    // Taps stop before the hide begins, not at its end; Show turns them on again once it
    // completes.
    if (isUnlocked_ && Button) Button->SetInteractable(false);
    BaseView::Hide(immediately, std::move(callback));
}

}  // namespace hw::shop
