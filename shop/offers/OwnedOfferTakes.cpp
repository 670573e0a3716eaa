/*
 * Turns a promo offer id into a grant strategy and a store key, then hands both to the shared
 * purchase object together with the caller's callback. The four strategies are built once, in the
 * constructor, and reused by every take. An offer outside the four, or a missing purchase object,
 * ends in a logged refusal.
 */
#include "shop/offers/OwnedOfferTakes.h"

#include "platform/runtime/Log.h"
#include "shop/grants/OfferPurchase.h"
#include "shop/grants/OwnedOfferPurchaseStrategies.h"

namespace hw::shop {

using core::PromoId;

// Each controller is wrapped in its strategy whether it is null or not, so the four strategy
// pointers are always set and an empty step in Take can only come from the switch.
OwnedOfferTakes::OwnedOfferTakes(std::shared_ptr<OfferPurchase> purchase,
                                 std::shared_ptr<work::WorkJobOfferController> jobOffer,
                                 std::shared_ptr<work::DoubleRentController> doubleRent,
                                 std::shared_ptr<services::AdBlockerController> adBlocker,
                                 std::shared_ptr<HotOfferController> hotOffer)
    : purchase_(std::move(purchase)),
      jobOffer_(std::make_shared<WorkJobPurchaseStrategy>(std::move(jobOffer))),
      doubleRent_(std::make_shared<DoubleRentPurchaseStrategy>(std::move(doubleRent))),
      noAds_(std::make_shared<AdBlockerPurchaseStrategy>(std::move(adBlocker))),
      hotOffer_(std::make_shared<HotOfferPurchaseStrategy>(std::move(hotOffer))) {}

void OwnedOfferTakes::Take(PromoId offer, const std::function<void(bool)>& done) {
    std::shared_ptr<IPurchaseStrategy> step;
    const char* key = nullptr;
    switch (offer) {
        case PromoId::PremiumJob:
            step = jobOffer_, key = kJobCenterKey;
            break;
        case PromoId::RentX2:
            step = doubleRent_, key = kDoubleRentKey;
            break;
        case PromoId::NoAds:
            step = noAds_, key = kNoAdsKey;
            break;
        case PromoId::HotOffer:
            step = hotOffer_, key = kHotOfferKey;
            break;
        default:
            break;
    }
    // The offer is logged as its enum number, and done hears false before Take returns.
    if (!step || !purchase_) {
        platform::Log::Warning("[OwnedOfferTakes] no grant step for offer " +
                               std::to_string(static_cast<int>(offer)));
        if (done) done(false);
        return;
    }
    purchase_->Take(step, key, done);
}

// A caller holding null takes still gets its answer: done, if set, hears false at once, with
// nothing logged.
void TakeOwnedOffer(const std::shared_ptr<OwnedOfferTakes>& takes, PromoId offer,
                    const std::function<void(bool)>& done) {
    if (takes) {
        takes->Take(offer, done);
    } else if (done) {
        done(false);
    }
}

}  // namespace hw::shop
