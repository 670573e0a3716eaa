/*
 * Passes the container's one Initialize call on to the HUD offer parts it was given, skipping null
 * ones.
 */
#include "shop/offers/CommonHudOffersEntryPoint.h"

#include "shop/offers/AdOfferCooldownService.h"
#include "shop/offers/AdOfferUnlockController.h"
#include "shop/offers/AdOfferViewController.h"
#include "shop/offers/IInitializableHudOffer.h"

namespace hw::shop {

CommonHudOffersEntryPoint::CommonHudOffersEntryPoint(
    std::shared_ptr<AdOfferCooldownService> cooldown, std::shared_ptr<AdOfferUnlockController> unlock,
    std::shared_ptr<AdOfferViewController> view, std::vector<std::shared_ptr<IInitializableHudOffer>> offers)
    : cooldown_(std::move(cooldown)),
      unlock_(std::move(unlock)),
      view_(std::move(view)),
      offers_(std::move(offers)) {}

void CommonHudOffersEntryPoint::Initialize() {
    // The view controller's Initialize asks the cooldown service for HasOffers and the unlock
    // controller for IsUnlocked, so both start before it. An unlock that comes later reaches it by
    // subscription.
    if (cooldown_) cooldown_->Initialize();
    if (unlock_) unlock_->Initialize();
    if (view_) view_->Initialize();
    for (const std::shared_ptr<IInitializableHudOffer>& offer : offers_)
        if (offer) offer->Initialize();
}

}  // namespace hw::shop
