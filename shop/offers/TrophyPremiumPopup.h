#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Inject.h"
#include "shop/offers/SingleOfferPopup.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::shop {

class OfferPurchase;
class PremiumTrophyRoadPurchaseStrategy;

// The plain offer of the premium trophy road: no reward list, a take button that runs the premium road's
// grant step and closes once it is granted.
class TrophyPremiumPopup : public SingleOfferPopup {
  public:
    // Authored: the anchor of the popup's tooltips.
    platform::RectTransform* tooltipOffset = nullptr;

    using Inject = platform::Deps<OfferPurchase, PremiumTrophyRoadPurchaseStrategy, core::UIButtonManager>;
    void Construct(std::shared_ptr<OfferPurchase> offerPurchase,
                   std::shared_ptr<PremiumTrophyRoadPurchaseStrategy> purchaseStrategy,
                   std::shared_ptr<core::UIButtonManager> buttons);

    using SingleOfferPopup::ClosePopup;
    using SingleOfferPopup::ConfirmButtonOnClick;

  protected:
    void Awake() override;
    void TakeOffer(std::function<void(bool)> done) override;

  private:
    std::shared_ptr<OfferPurchase> offerPurchase_;
    std::shared_ptr<PremiumTrophyRoadPurchaseStrategy> purchaseStrategy_;
};

}  // namespace hw::shop
