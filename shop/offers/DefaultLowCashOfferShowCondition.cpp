/*
 * Decides whether low cash offers may show: freely after the first house, and in the first once
 * the settings' area is unlocked.
 */
#include "shop/offers/DefaultLowCashOfferShowCondition.h"

#include "core/house/HouseIndexContainer.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "shop/offers/LowCashOffersSettings.h"

namespace hw::shop {

DefaultLowCashOfferShowCondition::DefaultLowCashOfferShowCondition(
    std::shared_ptr<house::HousesContainer> houses)
    : houses_(std::move(houses)) {}

bool DefaultLowCashOfferShowCondition::CanShow() {
    if (core::HouseIndexContainer::Instance().HouseIndex() > 0) return true;
    house::House* house = houses_ ? houses_->CurrentHouse() : nullptr;
    // With no house loaded there is no area to wait for, so the offer is allowed.
    if (house == nullptr) return true;
    const house::AreasController* areas = house->AreasController();
    // A house without an areas controller refuses, unlike a missing house.
    return areas != nullptr && areas->IsAreaUnlocked(LowCashOffersSettings::Instance().AreaToUnlock);
}

}  // namespace hw::shop
