/*
 * Lets the locations button be pressed only once the base view's show callback has run, and blocks
 * it again before a hide starts.
 */
#include "work/locations/LocationsButtonView.h"

#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "ui/views/NotificationCounter.h"

namespace hw::work {

void LocationsButtonView::Show(bool immediately, Callback callback) {
    // The callback may outlive the view, hence the weak reference; the caller's callback runs even
    // if the view is gone.
    platform::WeakRef<LocationsButtonView> self(this);
    ui::BaseView::Show(immediately, [self, callback = std::move(callback)] {
        if (LocationsButtonView* view = self.Get(); view && view->Button) view->Button->SetInteractable(true);
        if (callback) callback();
    });
}

void LocationsButtonView::Hide(bool immediately, Callback callback) {
    if (Button) Button->SetInteractable(false);
    ui::BaseView::Hide(immediately, std::move(callback));
}

void LocationsButtonView::SetNotificationActivity(int count) {
    if (notificationCounter) notificationCounter->SetNotificationCount(count);
}

}  // namespace hw::work
