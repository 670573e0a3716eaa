/*
 * Subscribes to the list's start state and, on each value, true or false alike, gives the list the
 * default HUD config.
 */
#include "hud/collapsible/RemoteConfigApplier.h"

#include "core/model/OfferPrioritiesApplier.h"
#include "hud/collapsible/CollapsibleListController.h"

namespace hw::hud {

void RemoteConfigApplier::Start() {
    if (!list) return;
    CollapsibleListController* target = list;
    list->IsIntiailized()
        .Subscribe([target](bool) {
            target->SetConfig(core::OfferPrioritiesApplier::Config::GetDefaultHudConfig());
        })
        .AddTo(subscriptions_);
}

}  // namespace hw::hud
