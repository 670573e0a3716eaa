/*
 * Wires the single offers into the scene's container: their controllers, the promo carousel's
 * settings and handlers, the shop's special-offer cards and the popups taken from the component
 * tree. The helpers at the top turn the farm's field controller into small sets of callables, so
 * the shop's cards and handlers work through those instead of the controller itself. Factories
 * look up optional services with TryResolve, so a scene without one of them still gets its slots
 * and its list of cards. The hot offer's event handler is set directly during installation and
 * finds its popup through the current PopupManager.
 */
#include "game/OfferServicesInstaller.h"

#include <memory>

#include "core/economy/HardCurrencyController.h"
#include "core/feedback/UIButtonManager.h"
#include "core/model/OfferPrioritiesRemoteApplier.h"
#include "events/nodes/PopupNodes.h"
#include "farm/fields/expansion/MoreFieldsOfferController.h"
#include "farm/fields/expansion/PlotExpansionPopupController.h"
#include "game/SceneComponents.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "platform/runtime/ContainerBuilder.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdBlockerController.h"
#include "services/config/IConfigService.h"
#include "shop/OfferController.h"
#include "shop/StarterPackOfferController.h"
#include "shop/grants/OfferPurchase.h"
#include "shop/offers/AdBlockPopup.h"
#include "shop/offers/DoubleRentPopup.h"
#include "shop/offers/HotOfferController.h"
#include "shop/offers/HotOfferEntryPoint.h"
#include "shop/offers/HotOfferPopup.h"
#include "shop/offers/JobPremiumPopup.h"
#include "shop/offers/LocationPackPopup.h"
#include "shop/offers/OwnedOfferTakes.h"
#include "shop/offers/RetroPackController.h"
#include "shop/offers/RetroPackPopup.h"
#include "shop/offers/WeddingProgressService.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/SingleOfferCards.h"
#include "shop/popup/UnlockOfferPresenters.h"
#include "shop/promo/FarmLocationHelper.h"
#include "shop/promo/MoreFieldsPlotExpansionPromoHandler.h"
#include "shop/promo/PromoCarouselConfig.h"
#include "shop/promo/PromoHandlers.h"
#include "ui/popups/PopupHandle.h"
#include "ui/popups/PopupManager.h"
#include "work/DoubleRentController.h"
#include "work/WorkJobOfferController.h"

namespace hw::game {

using platform::IObjectResolver;
using platform::Lifetime;

namespace {

// The farm's field expansions as the shop's cards read them.
shop::MoreFieldsOffers MoreFieldsOffersOf(std::shared_ptr<farm::MoreFieldsOfferController> fields) {
    // The lambdas below use `fields` without a check, so a scene with no farm controller gets a
    // value-initialized set instead of callables over a null pointer.
    if (!fields) return {};
    using platform::Observable;
    // Entries match the struct's members by position, and the flowers and vegetables lambdas look
    // alike, so keep their order. Each lambda holds its own shared_ptr, which keeps the controller
    // alive for as long as the lambda exists.
    return {
        [fields] { return Observable<bool>(fields->CanShowFlowersOffer()); },
        [fields] { return Observable<bool>(fields->CanShowVegetablesOffer()); },
        [fields] { return Observable<bool>(fields->IsInitialized()); },
        [fields] { fields->PurchaseFlowers(nullptr); },
        [fields] { fields->PurchaseVegetables(nullptr); },
    };
}

// One field expansion as the carousel reads it; its popup's controller is set up for the field type.
shop::MoreFieldsPlotExpansionOffer FieldExpansionOf(std::shared_ptr<farm::MoreFieldsOfferController> fields,
                                                    bool flowers) {
    using platform::Observable;
    // Here there is no null check, so the caller must pass a live controller. `flowers` is
    // captured by value: true reads CanShowFlowersOffer and IsFlowersPurchased, false reads the
    // vegetables pair.
    return {
        [fields, flowers] {
            return flowers ? fields->CanShowFlowersOffer().Value() : fields->CanShowVegetablesOffer().Value();
        },
        [fields, flowers] {
            return Observable<bool>(flowers ? fields->IsFlowersPurchased() : fields->IsVegetablesPurchased());
        },
        [](ui::PopupHandle& handle, core::PlotFieldType fieldType) {
            // A handle without a controller of this type is passed over, and no field type is set.
            if (auto controller = handle.GetController<farm::PlotExpansionPopupController>())
                controller->Setup(fieldType);
        },
        &shop::FarmLocationHelper::IsFarmLocation,
    };
}

// The hot-offer event node opens the offer's popup and goes on by whether it was taken.
void OpenHotOfferFromEvents() {
    // The handler captures nothing and asks for the popup manager each time it runs, so it works
    // with the manager current at that moment and not the one present during installation.
    events::HotOfferPopupNode::SetOfferHandler(
        [](bool useHardCurrency, int price, std::function<void(bool)> done) {
            ui::PopupManager* popups = ui::PopupManager::Instance();
            shop::HotOfferPopup* popup = popups ? popups->GetPopup<shop::HotOfferPopup>() : nullptr;
            // With no manager or no such popup nobody could answer the event, so it gets false at
            // once and goes on as if the offer had not been taken.
            if (popup == nullptr) {
                done(false);
                return;
            }
            popups->ShowPopup<shop::HotOfferPopup>();
            // `done` is moved into the popup, so the handler must not call it after this line;
            // answering the event is now up to the popup.
            popup->Init(std::move(done), useHardCurrency, price);
        });
}

}  // namespace

void InstallSingleOffers(platform::ContainerBuilder& builder, const TreeComponents& components) {
    builder.Register<shop::HotOfferController>(Lifetime::Singleton);
    builder.RegisterEntryPoint<shop::HotOfferEntryPoint>();
    builder.Register<shop::RetroPackController>(Lifetime::Singleton);
    builder.Register<shop::OwnedOfferTakes>(Lifetime::Singleton);
    // The promo carousel: its configuration, and its handlers of the offers above. The handlers of the
    // welcome packs, house offers, premium road and field expansions go into the slots.
    builder.RegisterInstance(std::make_shared<shop::PromoCarouselConfigApplier>())
        .As<services::IRemoteApplier>();
    builder.RegisterInstance(std::make_shared<core::OfferPrioritiesRemoteApplier>())
        .As<services::IRemoteApplier>();
    // Without the field controller both slots stay as PromoHandlerSlots made them. The null test
    // also meets the precondition of FieldExpansionOf, which dereferences the controller in its
    // lambdas.
    builder.RegisterFactory<shop::PromoHandlerSlots>(
        [](IObjectResolver& r) {
            auto slots = std::make_shared<shop::PromoHandlerSlots>();
            if (auto fields = r.TryResolve<farm::MoreFieldsOfferController>()) {
                slots->handlers[core::PromoId::MoreFieldsFlowers] =
                    shop::MoreFieldsPlotExpansionPromoHandler::CreateFlowers(FieldExpansionOf(fields, true));
                slots->handlers[core::PromoId::MoreFieldsVegetables] =
                    shop::MoreFieldsPlotExpansionPromoHandler::CreateVegetables(
                        FieldExpansionOf(fields, false));
            }
            return slots;
        },
        Lifetime::Singleton);
    builder.Register<shop::PromoHandlers>(Lifetime::Singleton).As<shop::IPromoHandlers>();
    // Made with the container: the house scene sets the pack up through its instance.
    builder.RegisterBuildCallback([](IObjectResolver& r) { (void)r.Resolve<shop::RetroPackController>(); });
    builder.RegisterFactory<shop::ShopSpecialOffers>(
        [](IObjectResolver& r) {
            // Each looked-up service may be null when the container lacks it, so code reading this
            // bundle has to allow for that.
            auto services = std::make_shared<shop::SingleOfferCardServices>();
            services->jobOffer = r.TryResolve<work::WorkJobOfferController>();
            services->doubleRent = r.TryResolve<work::DoubleRentController>();
            services->hotOffer = r.TryResolve<shop::HotOfferController>();
            services->retroPack = r.TryResolve<shop::RetroPackController>();
            services->adBlocker = r.TryResolve<services::AdBlockerController>();
            services->takes = r.TryResolve<shop::OwnedOfferTakes>();
            services->moreFields = MoreFieldsOffersOf(r.TryResolve<farm::MoreFieldsOfferController>());
            // The manager is looked up when the callable runs, not when the cards are made; with
            // no manager the call does nothing.
            services->showRetroPackPopup = [] {
                if (ui::PopupManager* popups = ui::PopupManager::Instance())
                    popups->ShowPopup<shop::RetroPackPopup>();
            };
            services->isFarmLocation = &shop::FarmLocationHelper::IsFarmLocation;
            using Offers = shop::SpecialOffersSectionPresenter;
            auto offers = std::make_shared<shop::ShopSpecialOffers>(shop::ShopSpecialOffers{{
                Offers::Presenter<shop::TrophyRoadPremiumOfferPresenter>(),
                Offers::Presenter<shop::ActiveOfferPresenter>(),
                Offers::Presenter<shop::StarterPackOfferPresenter>(),
            }});
            // The cards go in after the three presenters above, in the order SingleOfferCards
            // returns them. That list is not used again, so its elements are moved.
            for (auto& card : shop::SingleOfferCards(services)) offers->offers.push_back(std::move(card));
            return offers;
        },
        Lifetime::Singleton);
    // Each popup is bound by type and by name together, so renaming one in the tree means changing
    // its string here as well.
    RegisterTreeComponent<shop::JobPremiumPopup>(builder, components, "JobPremiumPopup");
    RegisterTreeComponent<shop::DoubleRentPopup>(builder, components, "DoubleRentPopup");
    RegisterTreeComponent<shop::AdBlockPopup>(builder, components, "AdBlockPopup");
    RegisterTreeComponent<shop::HotOfferPopup>(builder, components, "HotOfferPopup");
    RegisterTreeComponent<shop::RetroPackPopup>(builder, components, "RetroPackPopup");
    RegisterTreeComponent<shop::LocationPackPopup>(builder, components, "LocationPackPopup");
    OpenHotOfferFromEvents();
}

}  // namespace hw::game
