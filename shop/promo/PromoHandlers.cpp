/*
 * Builds the handlers through which the carousel asks an offer whether it can be shown, which
 * popup it has and when it is taken. RegisterHandlers wraps each controller that is present in a
 * PromoHandler made of small functions, then adds the ready-made handlers from the slots. Those
 * functions read the controllers each time they are called, so an answer can change between
 * picking a chain and showing a step. They hold shared pointers of their own and never refer to
 * PromoHandlers itself.
 */
#include "shop/promo/PromoHandlers.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdBlockerController.h"
#include "shop/OfferController.h"
#include "shop/OfferPurchaseData.h"
#include "shop/StarterPackOfferController.h"
#include "shop/offers/AdBlockPopup.h"
#include "shop/offers/DoubleRentPopup.h"
#include "shop/offers/HotOfferController.h"
#include "shop/offers/HotOfferPopup.h"
#include "shop/offers/JobPremiumPopup.h"
#include "shop/offers/LocationPackPopup.h"
#include "shop/offers/RetroPackController.h"
#include "shop/offers/RetroPackPopup.h"
#include "shop/offers/StarterPackOfferFullPopup.h"
#include "shop/offers/TrophyPremiumAdvertPopup.h"
#include "ui/popups/PopupManager.h"
#include "work/DoubleRentController.h"
#include "work/WorkJobOfferController.h"

namespace hw::shop {

using core::PromoId;
using platform::Observable;
using platform::Unit;

Observable<Unit> PromoHandler::ObservePurchase() const {
    // Without an observePurchase part the stream is empty, so such an offer never interrupts a
    // chain.
    return parts_.observePurchase ? parts_.observePurchase() : platform::Observables::Empty<Unit>();
}

Observable<Unit> WhenFlagIs(const Observable<bool>& flag, bool value) {
    // This filters values and does not look for changes: for value true, the emissions false,
    // true, true give two signals. The carousel takes only the first.
    return flag.Where([value](bool now) { return now == value; }).Select([](bool) { return Unit{}; });
}

PromoHandlers::PromoHandlers(
    std::shared_ptr<services::AdBlockerController> adBlocker,
    std::shared_ptr<work::WorkJobOfferController> jobOffer, std::shared_ptr<RetroPackController> retroPack,
    std::shared_ptr<HotOfferController> hotOffer, std::shared_ptr<work::DoubleRentController> doubleRent,
    std::shared_ptr<ui::PopupManager> popups, std::shared_ptr<PromoHandlerSlots> slots,
    std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    std::shared_ptr<StarterPackOfferController> starterPack, std::shared_ptr<OfferController> houseOffers)
    : adBlocker_(std::move(adBlocker)),
      jobOffer_(std::move(jobOffer)),
      retroPack_(std::move(retroPack)),
      hotOffer_(std::move(hotOffer)),
      doubleRent_(std::move(doubleRent)),
      popups_(std::move(popups)),
      slots_(std::move(slots)),
      trophyRoad_(std::move(trophyRoad)),
      starterPack_(std::move(starterPack)),
      houseOffers_(std::move(houseOffers)) {}

namespace {

// The scene's popup of type T.
template <class T>
std::function<ui::BasePopup*()> ScenePopup(const std::shared_ptr<ui::PopupManager>& popups) {
    // The popup is looked up when asked for, not at registration; a missing manager gives null,
    // which makes the carousel skip the step.
    return [popups]() -> ui::BasePopup* { return popups ? popups->GetPopup<T>() : nullptr; };
}

// An offer taken once it reads owned.
template <class Controller>
std::function<Observable<Unit>()> WhenOwned(const std::shared_ptr<Controller>& controller) {
    // The controller is used without a null check, so callers pass only one they have already
    // tested.
    return [controller] { return WhenFlagIs(Observable<bool>(controller->IsPurchased()), true); };
}

}  // namespace

std::shared_ptr<IPromoHandler> MakeLocationPackHandler(std::shared_ptr<OfferController> offers,
                                                       std::shared_ptr<ui::PopupManager> popups,
                                                       std::int32_t offerIndex) {
    if (!offers) return nullptr;
    return std::make_shared<PromoHandler>(PromoHandler::Parts{
        PromoGroup::HouseOffer,
        [offers, offerIndex] {
            // The index comparison lets at most one house offer of a controller be available at a
            // time: with offer 1 active, only the handler made for index 1 can answer true.
            return offers->IsAvailableToPurchase().Value() && !offers->IsPurchased().Value() &&
                   offers->CurrentOfferIndex() == offerIndex;
        },
        [offers, popups, offerIndex]() -> ui::BasePopup* {
            // This getter changes state: the active offer is set even if null is returned further
            // down, so it should be called only when the popup is about to be shown.
            offers->SetCurrentOffer(offerIndex);
            const OfferPurchaseData* data = OfferController::GetOfferData(offerIndex);
            if (data == nullptr) {
                platform::Log::Warning("[PromoCarousel] No unlock offer is configured for offer index " +
                                       std::to_string(offerIndex) + "; nothing is shown");
                return nullptr;
            }
            auto* popup = popups ? popups->GetPopup<LocationPackPopup>() : nullptr;
            // Offer 0 is shown with house index 1. Setup returns a reference to the popup, and its
            // address is what the carousel opens.
            return popup ? &popup->Setup(data, offerIndex + 1) : nullptr;
        },
        [offers] { return WhenFlagIs(Observable<bool>(offers->IsAvailableToPurchase()), false); }});
}

// A controller that is null leaves its offers without a handler, and the carousel then logs and
// skips their entries. The local copies made in the if conditions are what the lambdas capture,
// which keeps each controller alive as long as its handler.
void PromoHandlers::RegisterHandlers(PromoRegistry& registry) {
    using Parts = PromoHandler::Parts;
    // Holds the registry by reference, so this helper must not be kept beyond the call.
    auto add = [&registry](PromoId id, Parts parts) {
        registry.Register(id, std::make_shared<PromoHandler>(std::move(parts)));
    };
    if (auto adBlocker = adBlocker_)
        add(PromoId::NoAds, {PromoGroup::None, [adBlocker] { return adBlocker->CanBeShown().Value(); },
                             ScenePopup<AdBlockPopup>(popups_), WhenOwned(adBlocker)});
    if (auto job = jobOffer_)
        add(PromoId::PremiumJob, {PromoGroup::None, [job] { return !job->IsPurchased().Value(); },
                                  ScenePopup<JobPremiumPopup>(popups_), WhenOwned(job)});
    if (auto retro = retroPack_)
        add(PromoId::RetroPack,
            {PromoGroup::None,
             [retro] { return !retro->IsPurchased().Value() && retro->IsAvailable().Value(); },
             ScenePopup<RetroPackPopup>(popups_), WhenOwned(retro)});
    // The premium road counts as taken once its track is owned, not on a plain purchase flag alone.
    if (auto road = trophyRoad_)
        add(PromoId::TrophyRoad,
            {PromoGroup::None,
             [road] { return !road->IsPurchased().Value() && !road->HasPurchasedPremium(); },
             ScenePopup<TrophyPremiumAdvertPopup>(popups_),
             [road] {
                 // Either flag alone hides the offer, but both are needed to count it as taken:
                 // the premium test runs at the moment the purchase flag reads true.
                 return WhenFlagIs(Observable<bool>(road->IsPurchased()), true).Where([road](platform::Unit) {
                     return road->HasPurchasedPremium();
                 });
             }});
    // Availability and purchase use different flags here, so a hot offer that merely stops being
    // showable does not end the chain.
    if (auto hot = hotOffer_)
        add(PromoId::HotOffer, {PromoGroup::None, [hot] { return hot->CanBeShown().Value(); },
                                ScenePopup<HotOfferPopup>(popups_), WhenOwned(hot)});
    // Once shown, double rent ends the chain as soon as it can no longer be shown, whatever the reason.
    if (auto rent = doubleRent_)
        add(PromoId::RentX2, {PromoGroup::None, [rent] { return rent->CanBeShown().Value(); },
                              ScenePopup<DoubleRentPopup>(popups_),
                              [rent] { return WhenFlagIs(Observable<bool>(rent->CanBeShown()), false); }});
    // One handler per welcome pack: only the pack on offer is available, and the popup shows that pack.
    if (auto pack = starterPack_) {
        // The position in this array is the pack index the controller and popup use, so
        // WelcomePack3 stands for index 2. The order and the loop bound of 4 have to change
        // together with the array.
        constexpr PromoId kPacks[] = {PromoId::WelcomePack, PromoId::WelcomePack2, PromoId::WelcomePack3,
                                      PromoId::WelcomePack4};
        for (std::int32_t index = 0; index < 4; ++index) {
            // Copied to a local because capturing the member would capture this and tie the
            // handler to the life of PromoHandlers.
            auto popups = popups_;
            add(kPacks[index],
                {PromoGroup::WelcomePack,
                 [pack, index] {
                     // With current index 1, only WelcomePack2 can be available, so these four
                     // never compete for the group's single place.
                     return pack->CanBeShown().Value() && !pack->IsPurchased() &&
                            pack->GetCurrentOfferIndex() == index;
                 },
                 [popups, index]() -> ui::BasePopup* {
                     auto* popup = popups ? popups->GetPopup<StarterPackOfferFullPopup>() : nullptr;
                     return popup ? &popup->Setup(index) : nullptr;
                 },
                 [pack] { return WhenFlagIs(Observable<bool>(pack->CanBePurchased()), false); }});
        }
    }
    // Offer i belongs to house index i + 1; HouseOffer6 to HouseOffer8 have no handler.
    if (houseOffers_) {
        // The position is the offer index: HouseOffer4 stands at 2, so it serves offer 2 and is
        // shown with house index 3.
        constexpr PromoId kHouses[] = {PromoId::HouseOffer2, PromoId::HouseOffer3, PromoId::HouseOffer4,
                                       PromoId::HouseOffer5};
        for (std::int32_t index = 0; index < 4; ++index)
            registry.Register(kHouses[index], MakeLocationPackHandler(houseOffers_, popups_, index));
    }
    // Empty slots are passed over. A handler from here needs a GetPopup that returns a popup,
    // unless it is a MoreFieldsPlotExpansionPromoHandler, which the carousel recognizes by type
    // and opens by popup id.
    if (slots_)
        for (const auto& [id, handler] : slots_->handlers)
            if (handler) registry.Register(id, handler);
}

}  // namespace hw::shop
