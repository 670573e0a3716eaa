/*
 * Looks the idle points up afresh on every call, so a provider added to the location later is
 * found; the static empty list keeps the returned reference valid when there is none.
 */
#include "farm/orders/shell/people/FarmIdlePoints.h"

#include "farm/fields/LocationView.h"
#include "platform/engine/GameObject.h"

namespace hw::farm {

const std::vector<FarmIdlePoint*>& LocationIdlePointsProvider::GetIdlePoints() const {
    static const std::vector<FarmIdlePoint*> none;
    if (!location_) return none;
    const FarmIdlePointsProvider* provider = location_->IdlePointsProvider;
    if (!provider) provider = location_->GetComponentInChildren<FarmIdlePointsProvider>(true);
    return provider ? provider->idlePoints : none;
}

}  // namespace hw::farm
