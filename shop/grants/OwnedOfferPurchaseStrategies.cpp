/*
 * Supplies the functions that the owned-offer template takes as arguments, each passing the
 * purchase on to one controller. The controllers' full definitions are needed only here, so the
 * header can do with forward declarations.
 */
#include "shop/grants/OwnedOfferPurchaseStrategies.h"

#include "services/ads/AdBlockerController.h"
#include "shop/offers/HotOfferController.h"
#include "work/DoubleRentController.h"
#include "work/WorkJobOfferController.h"

namespace hw::shop {

void GrantWorkJob(work::WorkJobOfferController& controller) {
    controller.SetPurchased();
}
void GrantDoubleRent(work::DoubleRentController& controller) {
    controller.PurchaseDoubleRent();
}
void GrantNoAds(services::AdBlockerController& controller) {
    controller.SetPurchased();
}
void GrantHotOffer(HotOfferController& controller) {
    controller.PurchaseHotOffer();
}

}  // namespace hw::shop
