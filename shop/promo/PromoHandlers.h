#pragma once

#include <map>
#include <memory>

#include "platform/runtime/Inject.h"
#include "shop/promo/PromoCarouselScenario.h"

namespace hw::services {
class AdBlockerController;
}
namespace hw::ui {
class PopupManager;
}
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::work {
class DoubleRentController;
class WorkJobOfferController;
}  // namespace hw::work

namespace hw::shop {

class HotOfferController;
class OfferController;
class RetroPackController;
class StarterPackOfferController;

// The handlers of the offers whose state lives elsewhere (the field expansions), handed
// over by the composition; an offer without one never enters a chain.
struct PromoHandlerSlots {
    std::map<core::PromoId, std::shared_ptr<IPromoHandler>> handlers;
};

// The carousel's handlers: no-ads, the job center, the retro pack, the premium road, the hot offer, double
// rent, the house offers and the welcome packs read their controllers here; the others come from the
// slots.
class PromoHandlers final : public IPromoHandlers {
  public:
    using Inject =
        platform::Deps<services::AdBlockerController, work::WorkJobOfferController, RetroPackController,
                       HotOfferController, work::DoubleRentController, ui::PopupManager, PromoHandlerSlots,
                       progression::TrophyRoadController, StarterPackOfferController, OfferController>;
    PromoHandlers(std::shared_ptr<services::AdBlockerController> adBlocker,
                  std::shared_ptr<work::WorkJobOfferController> jobOffer,
                  std::shared_ptr<RetroPackController> retroPack,
                  std::shared_ptr<HotOfferController> hotOffer,
                  std::shared_ptr<work::DoubleRentController> doubleRent,
                  std::shared_ptr<ui::PopupManager> popups, std::shared_ptr<PromoHandlerSlots> slots,
                  std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                  std::shared_ptr<StarterPackOfferController> starterPack,
                  std::shared_ptr<OfferController> houseOffers = nullptr);

    void RegisterHandlers(PromoRegistry& registry) override;

  private:
    std::shared_ptr<services::AdBlockerController> adBlocker_;
    std::shared_ptr<work::WorkJobOfferController> jobOffer_;
    std::shared_ptr<RetroPackController> retroPack_;
    std::shared_ptr<HotOfferController> hotOffer_;
    std::shared_ptr<work::DoubleRentController> doubleRent_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<PromoHandlerSlots> slots_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<StarterPackOfferController> starterPack_;
    std::shared_ptr<OfferController> houseOffers_;
};

// The house offers' handler (HouseOffer2 to HouseOffer5, offers 0 to 3): available while that offer is
// the active one and can be taken; its popup first makes that offer the active one, then shows it for its
// house. Taken once the offer can no longer be taken.
std::shared_ptr<IPromoHandler> MakeLocationPackHandler(std::shared_ptr<OfferController> offers,
                                                       std::shared_ptr<ui::PopupManager> popups,
                                                       std::int32_t offerIndex);

}  // namespace hw::shop
