/*
 * Keeps the customise button's lock, badge and tappability in step. SetUnlocked stores the flag
 * that the badge and the show and hide steps read back, so a locked button stays untappable
 * through a show and never displays a count.
 */
#include "hud/customization/PersonCustomizeButtonView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/views/LockedFeatureView.h"

namespace hw::hud {

void PersonCustomizeButtonView::SetUnlocked(bool unlocked) {
    unlocked_ = unlocked;
    if (lockedIcon) lockedIcon->SetActive(!unlocked);
    if (Button) Button->SetInteractable(unlocked);
    if (lockedFeatureView) unlocked ? lockedFeatureView->SetUnlocked() : lockedFeatureView->SetLocked();
    // Locking clears the badge at once. Unlocking leaves it alone, so the caller has to send a
    // fresh count afterwards.
    if (!unlocked) SetNotificationActivity(0);
}

void PersonCustomizeButtonView::SetNotificationActivity(int count) {
    if (!notificationCounter) return;
    const int shown = unlocked_ ? count : 0;
    notificationCounter->SetText(std::to_string(shown));
    notificationCounter->gameObject().SetActive(shown > 0);
}

void PersonCustomizeButtonView::Show(bool immediately, Callback callback) {
    platform::WeakRef<PersonCustomizeButtonView> self(this);
    // An unlocked button, put to sleep by Hide, takes taps again only when the showing has
    // finished. The view may be gone by then, hence the weak reference; the caller's callback runs
    // either way.
    ui::BaseView::Show(immediately, [self, callback] {
        if (PersonCustomizeButtonView* view = self.Get(); view && view->Button && view->unlocked_)
            view->Button->SetInteractable(true);
        if (callback) callback();
    });
}

void PersonCustomizeButtonView::Hide(bool immediately, Callback callback) {
    if (unlocked_ && Button) Button->SetInteractable(false);
    ui::BaseView::Hide(immediately, std::move(callback));
}

}  // namespace hw::hud
