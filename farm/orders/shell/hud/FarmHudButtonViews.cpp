/*
 * Derives the farm button's badges from two inputs and ties its tap handling to the show and hide
 * transitions.
 */
#include "farm/orders/shell/hud/FarmHudButtonViews.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/views/NotificationCounter.h"

namespace hw::farm {

void HouseToFarmHudButtonView::SetState(int orderReadyCount, bool showNewCulture) {
    if (newIcon) newIcon->SetActive(showNewCulture);
    // Either reason is enough: (0, true) and (3, false) both switch to the notified background,
    // and only (0, false) brings back the normal one.
    const bool notified = showNewCulture || orderReadyCount > 0;
    if (normalBackground) normalBackground->SetActive(!notified);
    if (notifiedBackground) notifiedBackground->SetActive(notified);
    if (notificationCounter) notificationCounter->SetNotificationCount(orderReadyCount);
}

void HouseToFarmHudButtonView::Show(bool immediately, Callback callback) {
    // Weak because the view may be gone when the callback runs; the caller's callback is still
    // called then.
    platform::WeakRef<HouseToFarmHudButtonView> self(this);
    BaseView::Show(immediately, [self, callback = std::move(callback)] {
        if (HouseToFarmHudButtonView* view = self.Get(); view && view->button)
            view->button->SetInteractable(true);
        if (callback) callback();
    });
}

void HouseToFarmHudButtonView::Hide(bool immediately, Callback callback) {
    if (button) button->SetInteractable(false);
    BaseView::Hide(immediately, std::move(callback));
}

}  // namespace hw::farm
