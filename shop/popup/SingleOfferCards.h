#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Observable.h"
#include "shop/popup/SpecialOffersSectionPresenter.h"

namespace hw::services {
class AdBlockerController;
}
namespace hw::work {
class DoubleRentController;
class WorkJobOfferController;
}  // namespace hw::work

namespace hw::shop {

class HotOfferController;
class OwnedOfferTakes;
class RetroPackController;

// The farm's field-expansion offers as the shop sees them; empty while the game has no field expansion,
// and then its cards show nothing.
struct MoreFieldsOffers {
    std::function<platform::Observable<bool>()> canShowFlowersOffer;
    std::function<platform::Observable<bool>()> canShowVegetablesOffer;
    std::function<platform::Observable<bool>()> isInitialized;
    std::function<void()> purchaseFlowers;
    std::function<void()> purchaseVegetables;
};

// What the single offers' cards read and take with; any may be absent (its card then stays hidden).
struct SingleOfferCardServices {
    std::shared_ptr<work::WorkJobOfferController> jobOffer;
    std::shared_ptr<work::DoubleRentController> doubleRent;
    std::shared_ptr<HotOfferController> hotOffer;
    std::shared_ptr<RetroPackController> retroPack;
    std::shared_ptr<services::AdBlockerController> adBlocker;
    std::shared_ptr<OwnedOfferTakes> takes;
    MoreFieldsOffers moreFields;
    // Opens the retro pack's popup (from the shop, which closes first).
    std::function<void()> showRetroPackPopup;
    // Whether the scene shown is the farm.
    std::function<bool()> isFarmLocation;
};

// The cards of the job center (`JobOfferPresenter`), double rent (`RentX2OfferPresenter`), the retro pack
// (`RetroPackOfferPresenter`), the hot offer (`HotOfferPresenter`), no-ads (`AdBlockOfferPresenter`) and the
// two field expansions (`MoreFieldsFlowersOfferPresenter`, `MoreFieldsVegetablesOfferPresenter`), in the
// order the special offers make them.
std::vector<SpecialOffersSectionPresenter::OfferPresenterFactory> SingleOfferCards(
    std::shared_ptr<const SingleOfferCardServices> services);

}  // namespace hw::shop
