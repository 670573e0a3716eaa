/*
 * Ties the button's interactable flag to the show and hide of BaseView, and passes counts on to
 * the badge.
 */
#include "ui/views/BadgeButtonView.h"

#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "ui/views/NotificationCounter.h"

namespace hw::ui {

void BadgeButtonView::Show(bool immediately, Callback callback) {
    platform::WeakRef<BadgeButtonView> self(this);
    BaseView::Show(immediately, [self, callback = std::move(callback)] {
        // Set before the caller's callback, so that the callback finds the button already taking
        // taps.
        if (BadgeButtonView* view = self.Get(); view && view->Button) view->Button->SetInteractable(true);
        if (callback) callback();
    });
}

void BadgeButtonView::Hide(bool immediately, Callback callback) {
    // Switched off before the animation starts, so a tap during the hide does nothing.
    if (Button) Button->SetInteractable(false);
    BaseView::Hide(immediately, std::move(callback));
}

void BadgeButtonView::SetNotificationActivity(int count) {
    if (notificationCounter) notificationCounter->SetNotificationCount(count);
}

}  // namespace hw::ui
