/*
 * Builds the factories for the shop's single offers, each pairing a fixed look with a function
 * that describes the offer. No card is created when the list is made: a factory is called later
 * with the section's dependencies, container and sorter, and the presenter it returns builds the
 * card and subscribes to the offer. The closures hold shared pointers to the services and
 * controllers they use, which keeps those alive as long as the closures. An offer whose controller
 * or callbacks are absent still gets a presenter, but with no availability source its sorting
 * entry is set to unavailable.
 */
#include "shop/popup/SingleOfferCards.h"

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdBlockerController.h"
#include "shop/offers/HotOfferController.h"
#include "shop/offers/OwnedOfferTakes.h"
#include "shop/offers/RetroPackController.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/SingleOfferCardPresenter.h"
#include "shop/popup/SingleOfferCardView.h"
#include "shop/popup/SortableOffer.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/UiBuilders.h"
#include "work/DoubleRentController.h"
#include "work/WorkJobOfferController.h"

namespace hw::shop {

using core::PromoId;
using platform::Observable;
using platform::RectTransform;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;
using Factory = SpecialOffersSectionPresenter::OfferPresenterFactory;
using Services = std::shared_ptr<const SingleOfferCardServices>;

namespace {

constexpr const char* kTable = "ShopTable";
constexpr platform::Vector2 kCardSize{880, 400};

// What a card shows: its offer, name, line and picture.
struct CardLook {
    PromoId promoId;
    // The text pointers are copied into closures that outlive the call making the list, so they
    // must point to text that lives as long, as string literals do.
    const char* name;
    const char* titleEntry;
    const char* lineEntry;
    const char* icon;
};

// Builds the node tree of one card: the outer node carries the view and the sorting entry, and
// what is drawn hangs from the inner Root. Neither look is chosen here; the presenter does that
// right after the call. The view's noRvImages stays empty, so the tint has nothing to change on
// these cards.
SingleOfferCardView& BuildOfferCard(RectTransform& parent, const CardLook& look) {
    RectTransform& card = Node(look.name, parent, {0, 0}, kCardSize);
    auto& view = card.gameObject().AddComponent<SingleOfferCardView>();
    auto& sortable = card.gameObject().AddComponent<SortableOffer>();
    sortable.promoId = look.promoId;
    // Without this link FollowAvailability returns early and no availability value reaches the
    // sorter's entry.
    view.SortableOffer = &sortable;
    RectTransform& root = Node("Root", card, {0, 0}, kCardSize);
    view.root = &root;
    AddImage(root, "shop/card_offer", false);
    AddImage(Node("Icon", root, {-300, 20}, {220, 220}), look.icon, false);
    AddStaticLabel(Node("Title", root, {80, 120}, {560, 80}), 48, look.titleEntry, kTable);
    AddStaticLabel(Node("Line", root, {80, 20}, {560, 100}), 34, look.lineEntry, kTable);
    view.ToolTipRoot = &AnchoredNode("TooltipPoint", root, {0.5f, 1}, {0, 0}, {0, 0});
    // Both state nodes share one position and size, so a change of look swaps the button for the
    // text in place. The button sits under this node and therefore goes inactive with it.
    RectTransform& available = Node("Available", root, {80, -110}, {360, 110});
    view.Button = &AddButton(available, "popups/button_green");
    AddStaticLabel(Node("Label", available, {0, 0}, {340, 100}), 44, "shop_take", kTable);
    RectTransform& unavailable = Node("Unavailable", root, {80, -110}, {360, 110});
    AddStaticLabel(unavailable, 40, "offer_unavailable", kTable);
    view.availableStateRoot = &available.gameObject();
    view.unavailableStateRoot = &unavailable.gameObject();
    return view;
}

// Wraps a look and a description function into a factory. The description function runs on each
// call of the factory, not here, because it needs the dependencies that the section passes in.
Factory Card(CardLook look,
             std::function<SingleOfferCardPresenter::Offer(const ShopPopupDependencies&)> offer) {
    return [look, offer = std::move(offer)](
               const ShopPopupDependencies& dependencies, RectTransform& container,
               RectTransform* sectionRoot, ShopOfferSorter& sorter) -> std::unique_ptr<ShopSectionPresenter> {
        SingleOfferCardPresenter::Offer description = offer(dependencies);
        // Filled in after the description function has run, so those functions leave makeCard
        // empty; a presenter without it would return from Initialize with no card. The look is
        // captured by value because the presenter calls this later.
        description.makeCard = [look](RectTransform& parent) -> SingleOfferCardView& {
            return BuildOfferCard(parent, look);
        };
        return std::make_unique<SingleOfferCardPresenter>(dependencies, container, sectionRoot, sorter,
                                                          std::move(description));
    };
}

// An offer owned once taken, shown while its controller says so and taken through its grant step.
template <class Controller>
SingleOfferCardPresenter::Offer OwnedOffer(const Services& services, std::shared_ptr<Controller> controller,
                                           PromoId offer) {
    SingleOfferCardPresenter::Offer description;
    // The empty description has no isAvailable, which FollowAvailability treats as unavailable.
    if (!controller) return description;
    description.isAvailable = [controller] { return Observable<bool>(controller->CanBeShown()); };
    description.onSelect = [services, offer] {
        // The grant step is looked up at the click, and a click without one does nothing beyond
        // the feedback.
        if (services->takes) services->takes->Take(offer);
    };
    return description;
}

Observable<bool> ShopOpen(const ShopPopupDependencies& dependencies) {
    // With no trophy road there is nothing to wait for, so the shop counts as closed and an offer
    // that depends on it stays hidden.
    if (!dependencies.TrophyRoadController) return platform::Observables::Return(false);
    return dependencies.TrophyRoadController->WaitFeatureUnlockObservable(
        core::TrophyRoadUnlockFeatureType::Shop);
}

SingleOfferCardPresenter::Offer RetroPackOffer(const Services& services,
                                               const ShopPopupDependencies& dependencies) {
    SingleOfferCardPresenter::Offer description;
    std::shared_ptr<RetroPackController> pack = services->retroPack;
    if (!pack) return description;
    // Combines three sources and gives a new result whenever one of them changes. With available
    // true, purchased false and open true the card may show; once purchased turns true the result
    // is false, without waiting for the next opening. The dependencies are captured by value
    // because the closure outlives the factory call.
    description.isAvailable = [pack, dependencies] {
        return platform::Observables::CombineLatest(
            Observable<bool>(pack->IsAvailable()), Observable<bool>(pack->IsPurchased()),
            ShopOpen(dependencies),
            [](bool available, bool purchased, bool open) { return available && !purchased && open; });
    };
    description.isInitialized = [pack] { return Observable<bool>(pack->IsRetroPackInitialized()); };
    // The pack is taken in its own popup, over the shop.
    description.onSelect = [services, popups = dependencies.PopupManager] {
        // A shop that is showing is hidden before the pack's popup is requested; an inactive one
        // is left alone, and without a popup manager this step is skipped.
        if (popups)
            if (ShopPopup* shop = popups->GetPopup<ShopPopup>(); shop && shop->gameObject().activeSelf())
                shop->Hide();
        if (services->showRetroPackPopup) services->showRetroPackPopup();
    };
    return description;
}

// A field expansion shows on the farm only, while the farm offers it.
SingleOfferCardPresenter::Offer FieldOffer(const Services& services,
                                           const std::function<Observable<bool>()>& canShow,
                                           const std::function<void()>& purchase) {
    SingleOfferCardPresenter::Offer description;
    // Both callbacks are required, so an offer that could be shown but not bought never appears.
    if (!canShow || !purchase) return description;
    // The location is read only when canShow gives a value; a change of location alone triggers
    // nothing. If canShow gives true away from the farm, the result is false.
    description.isAvailable = [services, canShow] {
        return canShow().Select(
            [services](bool show) { return show && services->isFarmLocation && services->isFarmLocation(); });
    };
    description.isInitialized = services->moreFields.isInitialized;
    description.onSelect = purchase;
    // Makes the presenter subscribe again on every opening, which is how a location changed since
    // the last one gets noticed.
    description.refreshAvailability = true;
    return description;
}

}  // namespace

// Without services there are no factories at all, so the closures below can use the pointer
// unchecked. They read its controllers when a factory runs, not while this list is built.
std::vector<Factory> SingleOfferCards(Services services) {
    if (!services) return {};
    return {
        Card({PromoId::PremiumJob, "JobOffer", "offer_job_title", "offer_job_income", "offers/job_center"},
             [services](const ShopPopupDependencies&) {
                 return OwnedOffer(services, services->jobOffer, PromoId::PremiumJob);
             }),
        Card({PromoId::RentX2, "RentX2Offer", "offer_rent_title", "offer_rent_line", "offers/double_rent"},
             [services](const ShopPopupDependencies&) {
                 return OwnedOffer(services, services->doubleRent, PromoId::RentX2);
             }),
        Card({PromoId::RetroPack, "RetroPackOffer", "offer_retro_title", "offer_retro_line",
              "offers/retro_pack"},
             [services](const ShopPopupDependencies& dependencies) {
                 return RetroPackOffer(services, dependencies);
             }),
        Card({PromoId::HotOffer, "HotOffer", "offer_hot_title", "offer_hot_line", "offers/hot_offer"},
             [services](const ShopPopupDependencies&) {
                 return OwnedOffer(services, services->hotOffer, PromoId::HotOffer);
             }),
        Card({PromoId::NoAds, "AdBlockOffer", "offer_no_ads_title", "offer_no_ads_line", "offers/no_ads"},
             [services](const ShopPopupDependencies&) {
                 SingleOfferCardPresenter::Offer offer =
                     OwnedOffer(services, services->adBlocker, PromoId::NoAds);
                 // Adds a wait for the loaded state, which OwnedOffer leaves out. The check keeps
                 // the closure from holding a null controller; in that case the description stays
                 // empty and the card hidden.
                 if (std::shared_ptr<services::AdBlockerController> adBlocker = services->adBlocker)
                     offer.isInitialized = [adBlocker] {
                         return Observable<bool>(adBlocker->IsInitialized());
                     };
                 return offer;
             }),
        Card({PromoId::MoreFieldsFlowers, "MoreFieldsFlowersOffer", "offer_flowers_title",
              "offer_fields_line", "offers/more_fields"},
             [services](const ShopPopupDependencies&) {
                 // The two field offers share their line and picture but have separate conditions
                 // and purchases, so one can be hidden while the other shows.
                 return FieldOffer(services, services->moreFields.canShowFlowersOffer,
                                   services->moreFields.purchaseFlowers);
             }),
        Card({PromoId::MoreFieldsVegetables, "MoreFieldsVegetablesOffer", "offer_vegetables_title",
              "offer_fields_line", "offers/more_fields"},
             [services](const ShopPopupDependencies&) {
                 return FieldOffer(services, services->moreFields.canShowVegetablesOffer,
                                   services->moreFields.purchaseVegetables);
             }),
    };
}

}  // namespace hw::shop
