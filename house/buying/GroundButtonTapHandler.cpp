/*
 * Finds the ground view that owns a hit object and carries out its tap. The lookups also search
 * the parents, so a collider on a child still leads to its view. A buy tap goes to the current
 * house's purchase controller, while a locked tap goes to the view that was hit.
 */
#include "house/buying/GroundButtonTapHandler.h"

#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "house/buying/BuyAreaController.h"
#include "house/buying/BuyAreaGroundButtonView.h"
#include "house/buying/LockedAreaGroundButtonView.h"
#include "platform/engine/GameObject.h"

namespace hw::house {

BuyAreaGroundButtonView* GroundButtonTapHandler::BuyAreaButtonOf(platform::GameObject& hitObject) {
    return hitObject.GetComponentInParent<BuyAreaGroundButtonView>();
}

LockedAreaGroundButtonView* GroundButtonTapHandler::LockedAreaButtonOf(platform::GameObject& hitObject) {
    return hitObject.GetComponentInParent<LockedAreaGroundButtonView>();
}

bool GroundButtonTapHandler::ClickBuyArea() {
    // The button is pooled, not part of the house: the house's purchase controller runs the purchase.
    HousesContainer* houses = HousesContainer::Instance();
    House* house = houses ? houses->CurrentHouse() : nullptr;
    AreasController* areas = house ? house->AreasController() : nullptr;
    BuyAreaController* buying = areas ? areas->BuyAreaController() : nullptr;
    // Any gap in the chain, such as no current house, ends here with nothing clicked.
    if (!buying) return false;
    buying->HandleClick();
    // Means the tap was handed on, not that a purchase went through.
    return true;
}

bool GroundButtonTapHandler::TryClickLockedArea(platform::GameObject& hitObject) {
    LockedAreaGroundButtonView* locked = LockedAreaButtonOf(hitObject);
    if (!locked) return false;
    locked->OnClick();
    return true;
}

}  // namespace hw::house
