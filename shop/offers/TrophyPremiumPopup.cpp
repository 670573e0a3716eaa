/*
 * Plugs the premium road's grant step into the single-offer popup: the button manager goes to the
 * base class, and TakeOffer forwards the done callback to OfferPurchase, which reports the result
 * through it.
 */
#include "shop/offers/TrophyPremiumPopup.h"

#include "core/feedback/UIButtonManager.h"
#include "shop/grants/OfferPurchase.h"
#include "shop/grants/PremiumTrophyRoadPurchaseStrategy.h"

namespace hw::shop {

void TrophyPremiumPopup::Construct(std::shared_ptr<OfferPurchase> offerPurchase,
                                   std::shared_ptr<PremiumTrophyRoadPurchaseStrategy> purchaseStrategy,
                                   std::shared_ptr<core::UIButtonManager> buttons) {
    offerPurchase_ = std::move(offerPurchase);
    purchaseStrategy_ = std::move(purchaseStrategy);
    SetButtonManager(std::move(buttons));
}

void TrophyPremiumPopup::Awake() {
    SingleOfferPopup::Awake();
    UpdateViewState(true);
}

// The grant step owns the road; a road owned already is refused and the popup stays.
void TrophyPremiumPopup::TakeOffer(std::function<void(bool)> done) {
    // Without a purchase service the take ends at once as not granted, so the caller still gets
    // its answer.
    if (!offerPurchase_) {
        done(false);
        return;
    }
    offerPurchase_->Take(purchaseStrategy_, "trophy_road_premium", std::move(done));
}

}  // namespace hw::shop
