#pragma once

#include <functional>
#include <memory>

#include "core/model/PromoId.h"
#include "platform/runtime/Inject.h"

namespace hw::services {
class AdBlockerController;
}
namespace hw::work {
class DoubleRentController;
class WorkJobOfferController;
}  // namespace hw::work

namespace hw::shop {

class HotOfferController;
class IPurchaseStrategy;
class OfferPurchase;

// Taking one of the offers owned once taken (the job center, double rent, no-ads, the hot offer): the
// store is asked to pay for the offer's key, then its grant step runs; `done` hears whether it went
// through. Every card, popup and HUD button of these offers takes through here.
class OwnedOfferTakes {
  public:
    static constexpr const char* kJobCenterKey = "job_center_offer";
    static constexpr const char* kDoubleRentKey = "double_rent_offer";
    static constexpr const char* kNoAdsKey = "no_ads_offer";
    static constexpr const char* kHotOfferKey = "hot_offer";

    using Inject = platform::Deps<OfferPurchase, work::WorkJobOfferController, work::DoubleRentController,
                                  services::AdBlockerController, HotOfferController>;
    OwnedOfferTakes(std::shared_ptr<OfferPurchase> purchase,
                    std::shared_ptr<work::WorkJobOfferController> jobOffer,
                    std::shared_ptr<work::DoubleRentController> doubleRent,
                    std::shared_ptr<services::AdBlockerController> adBlocker,
                    std::shared_ptr<HotOfferController> hotOffer);

    // An offer of another kind is refused (done hears false).
    void Take(core::PromoId offer, const std::function<void(bool)>& done = nullptr);

  private:
    std::shared_ptr<OfferPurchase> purchase_;
    std::shared_ptr<IPurchaseStrategy> jobOffer_, doubleRent_, noAds_, hotOffer_;
};

// The take through `takes`; without them the take is refused.
void TakeOwnedOffer(const std::shared_ptr<OwnedOfferTakes>& takes, core::PromoId offer,
                    const std::function<void(bool)>& done);

}  // namespace hw::shop
