/*
 * Turns a ray that hits the truck into one of two actions, with collection tried before the order
 * board. A false result means nothing was done.
 */
#include "farm/orders/crops/pickup/PickupClickHandler.h"

#include "core/feedback/UIButtonManager.h"
#include "farm/fields/FarmConfig.h"
#include "farm/fields/FarmPopups.h"
#include "farm/fields/input/WorldRaycastProvider.h"
#include "farm/orders/crops/board/FarmOrdersPopupController.h"
#include "farm/orders/crops/pickup/OrdersPickupService.h"
#include "farm/orders/crops/pickup/PickupView.h"
#include "house/rooms/InteractiveHelperController.h"

namespace hw::farm {

int PickupClickHandler::Priority() const {
    return FarmConfig::Instance().PickupClickPriority;
}

bool PickupClickHandler::TryHandleClick(platform::Camera&, const platform::Ray& ray) {
    if (!WorldRaycastProvider().FindHit<PickupView>(ray, FarmConfig::Instance().RaycastDistance))
        return false;
    // Tested before the popup count, so an open popup does not block collection.
    if (pickup_ && pickup_->IsArriving()) {
        if (buttons_) buttons_->OnClick();
        pickup_->Collect();
        return true;
    }
    // Even a hit on the truck goes unhandled while a popup is active, so the board is not opened
    // over another one.
    if (!popups_ || popups_->Service().ActivePopupCount() > 0) return false;
    if (highlight_ && truck_) highlight_->SelectObject(truck_->InteractiveHelper());
    popups_->Show<FarmOrdersPopupController>(ui::PopupId::FarmOrders, nullptr);
    return true;
}

}  // namespace hw::farm
