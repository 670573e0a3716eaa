/*
 * Enters a button into a collapsible list while its target view is open and takes it out when the
 * view closes. Start makes the connections and Release undoes them. The tracker is itself the
 * list's item data, so it must leave the list before it is destroyed.
 */
#include "hud/collapsible/CollapsibleListItemTracker.h"

#include "hud/collapsible/ICollapsibleList.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/BaseView.h"
#include "ui/views/NotificationCounter.h"

namespace hw::hud {

namespace {

// The count of an entry without a badge: always 0.
const platform::ReactiveProperty<int>& NoCount() {
    // Static, so the read-only property handed out stays valid for whoever subscribes to it.
    static const platform::ReactiveProperty<int> zero{0};
    return zero;
}

}  // namespace

CollapsibleListItemTracker::~CollapsibleListItemTracker() {
    Release();
}

platform::ReadOnlyReactiveProperty<int> CollapsibleListItemTracker::NotificationsCount() const {
    return notificationCounter ? notificationCounter->NotificationCount() : NoCount().AsReadOnly();
}

platform::RectTransform* CollapsibleListItemTracker::RectTransform() const {
    return target ? target->gameObject().GetComponent<platform::RectTransform>() : nullptr;
}

void CollapsibleListItemTracker::UpdateItemId(core::PromoId newPromoId) {
    promoId = newPromoId;
    if (controller) controller->UpdateItem(*this);
}

// A list that is a component can be destroyed first, leaving `controller` set but dangling, so its
// weak reference decides. For another kind of list the pointer alone counts.
bool CollapsibleListItemTracker::ListAlive() const {
    return controller && (!controllerIsComponent_ || controllerLife_.IsAlive());
}

void CollapsibleListItemTracker::Start() {
    started_ = true;
    if (auto* component = dynamic_cast<platform::Component*>(controller)) {
        controllerLife_ = platform::WeakRef<platform::Component>(component);
        controllerIsComponent_ = true;
    }
    isNew_
        .Subscribe([this](bool isNew) {
            if (newIcon) newIcon->SetActive(isNew);
        })
        .AddTo(subscriptions_);
    if (disableNewButton) seenListener_ = disableNewButton->onClick().AddListener([this] { MarkAsSeen(); });
    if (!target || !controller) return;
    // The target may have opened before this subscription, and that opening would be missed.
    if (target->isActiveAndEnabled()) controller->AddItem(*this, RectTransform());
    openListener_ = target->SubscribeOnOpen([this] {
        if (ListAlive()) controller->AddItem(*this, RectTransform());
    });
    closeListener_ = target->SubscribeOnClose([this] {
        if (ListAlive()) controller->RemoveItem(*this);
    });
}

void CollapsibleListItemTracker::OnDestroy() {
    Release();
}

// Reached from both OnDestroy and the destructor; started_ lets the first call do the work and
// skips a tracker that never started.
void CollapsibleListItemTracker::Release() {
    if (!started_) return;
    started_ = false;
    subscriptions_.Dispose();
    if (disableNewButton) disableNewButton->onClick().RemoveListener(seenListener_);
    if (target) {
        target->UnsubscribeOnOpen(openListener_);
        target->UnsubscribeOnClose(closeListener_);
    }
    // A button that goes while shown must not stay behind in its list.
    if (ListAlive()) controller->RemoveItem(*this);
}

}  // namespace hw::hud
