/*
 * Registers what the HUD offers need in the scene's container, each as a singleton of its scope.
 * The ad offer's three parts are registered under their own types, because the entry point asks
 * for each by name. The nine offer buttons share IInitializableHudOffer and reach the entry point
 * as one list. A new button needs a registration here and no change to the entry point.
 */
#include "shop/offers/CommonHudOffersModule.h"

#include "core/economy/StatItemsApplier.h"
#include "core/feedback/UIButtonManager.h"
#include "house/HousesContainer.h"
#include "platform/runtime/ContainerBuilder.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdBlockerController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "shop/OfferController.h"
#include "shop/ShopController.h"
#include "shop/offers/AdBlockPopup.h"
#include "shop/offers/AdOfferCooldownService.h"
#include "shop/offers/AdOfferSettings.h"
#include "shop/offers/AdOfferUnlockController.h"
#include "shop/offers/AdOfferViewController.h"
#include "shop/offers/BuyHouseButtonController.h"
#include "shop/offers/CommonHudOffersEntryPoint.h"
#include "shop/offers/DoubleRentPopup.h"
#include "shop/offers/HotOfferController.h"
#include "shop/offers/HotOfferPopup.h"
#include "shop/offers/JobPremiumPopup.h"
#include "shop/offers/OfferHudButtonViews.h"
#include "shop/offers/RetroPackButtonController.h"
#include "shop/offers/RetroPackController.h"
#include "shop/offers/ShopViewController.h"
#include "shop/offers/SimpleHudOfferController.h"
#include "shop/offers/StarterPackButtonViewController.h"
#include "shop/offers/TrophyPremiumAdvertPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenManager.h"
#include "work/DoubleRentController.h"
#include "work/WorkJobOfferController.h"

namespace hw::shop {

using platform::Lifetime;

void CommonHudOffersModule::Configure(platform::ContainerBuilder& builder) {
    // The order of these three does not set their start order: the cooldown service is registered
    // last of them, yet the entry point starts it first.
    builder.Register<AdOfferUnlockController>(Lifetime::Singleton).AsSelf();
    builder.Register<AdOfferViewController>(Lifetime::Singleton).AsSelf();
    builder.Register<AdOfferCooldownService>(Lifetime::Singleton).AsSelf();
    // From here on the order counts, since the list is started in the order of registration;
    // moving a line moves that button's start.
    builder.Register<ShopViewController>(Lifetime::Singleton).As<IInitializableHudOffer>();
    builder.Register<RetroPackButtonController>(Lifetime::Singleton).As<IInitializableHudOffer>();
    builder.Register<StarterPackButtonViewController>(Lifetime::Singleton).As<IInitializableHudOffer>();
    builder.Register<BuyHouseButtonController>(Lifetime::Singleton).As<IInitializableHudOffer>();
    // The simple offer buttons, each shown while its offer can be shown.
    builder
        .Register<
            SimpleHudOfferController<AdBlockHudButtonView, services::AdBlockerController, AdBlockPopup>>(
            Lifetime::Singleton)
        .As<IInitializableHudOffer>();
    // Each set of template arguments makes a class of its own, so the simple buttons are separate
    // singletons though they share one template.
    builder
        .Register<SimpleHudOfferController<HotOfferHudButtonView, HotOfferController, HotOfferPopup>>(
            Lifetime::Singleton)
        .As<IInitializableHudOffer>();
    // The arguments keep one order throughout: the button's view, the controller that has the
    // offer, then the popup.
    builder
        .Register<SimpleHudOfferController<RentX2HudButtonView, work::DoubleRentController, DoubleRentPopup>>(
            Lifetime::Singleton)
        .As<IInitializableHudOffer>();
    builder
        .Register<
            SimpleHudOfferController<JobOfferHudButtonView, work::WorkJobOfferController, JobPremiumPopup>>(
            Lifetime::Singleton)
        .As<IInitializableHudOffer>();
    // Last of the offer buttons registered here, so it is started after the other eight.
    builder
        .Register<SimpleHudOfferController<TrophyRoadPremiumHudButtonView, progression::TrophyRoadController,
                                           TrophyPremiumAdvertPopup>>(Lifetime::Singleton)
        .As<IInitializableHudOffer>();
    // The entry point's constructor takes the parts registered above, and its Initialize sets them
    // going; the other lines only describe how to build them.
    builder.RegisterEntryPoint<CommonHudOffersEntryPoint>();
}

}  // namespace hw::shop
