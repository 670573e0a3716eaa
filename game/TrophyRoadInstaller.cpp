/*
 * Registers the trophy road with the container in two halves: the long-lived controller with its
 * HUD port and premium offer, and the button controller and popup opener of a scene. Registration
 * only records how to make things; the factories run when something resolves them. The scene half
 * therefore adds build callbacks, which create its objects and connect the button to the road once
 * the container is built.
 */
#include "game/TrophyRoadInstaller.h"

#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/house/INewHouseListener.h"
#include "core/progression/IGrowObjectUnlocks.h"
#include "core/progression/INewCultureBadge.h"
#include "core/progression/ITrophyRoadPopupOpener.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/IObjectResolver.h"
#include "progression/ITrophyRoadHudPort.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadWorksContainer.h"
#include "progression/farm/GlobalFarmProgressionService.h"
#include "progression/trophy_road/TrophyRoadButtonHudAdapter.h"
#include "progression/trophy_road/TrophyRoadButtonViewController.h"
#include "progression/trophy_road/IPremiumTrophyRoadOffer.h"
#include "progression/trophy_road/TrophyRoadPopupOpener.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/config/IConfigService.h"
#include "shop/offers/TrophyPremiumAdvertPopup.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScenePopups.h"
#include "ui/screens/ScreenManager.h"

namespace hw::game {

namespace {

// The trophy road's premium button opens the shop's advert of the premium road, over the road, as the
// other open-popup buttons do.
class PremiumTrophyRoadOffer final : public progression::IPremiumTrophyRoadOffer {
  public:
    // Looks the popup manager up on each call and keeps no pointer to it, so this singleton can be
    // made before a manager exists. With no manager the tap does nothing.
    void OpenPremiumTrophyRoadOffer() override {
        if (ui::PopupManager* popups = ui::PopupManager::Instance())
            popups->ShowPopup<shop::TrophyPremiumAdvertPopup>();
    }
};

}  // namespace

namespace TrophyRoadInstaller {

void InstallGlobal(platform::ContainerBuilder& builder) {
    // The controller takes its dependencies as one Services struct, so a factory fills it by hand.
    // A new dependency needs a field there and a line here.
    builder.RegisterFactory<progression::TrophyRoadController>(
        [](platform::IObjectResolver& resolver) {
            progression::TrophyRoadController::Services deps;
            deps.money = resolver.Resolve<core::MoneyController>();
            deps.hardCurrency = resolver.Resolve<core::HardCurrencyController>();
            deps.tickets = resolver.Resolve<services::AdsSkipTicketsController>();
            deps.works = resolver.Resolve<progression::TrophyRoadWorksContainer>();
            deps.farmProgression = resolver.Resolve<progression::GlobalFarmProgressionService>();
            deps.growObjects = resolver.Resolve<core::IGrowObjectUnlocks>();
            deps.newCultureBadge = resolver.Resolve<core::INewCultureBadge>();
            deps.newHouseListener = resolver.Resolve<core::INewHouseListener>();
            deps.config = resolver.Resolve<services::IConfigService>();
            deps.analytics = resolver.Resolve<services::AnalyticsController>();
            // Resolved by its interface, which the registration below provides. That one may come
            // later in this function because this lambda runs only on resolve, after the
            // registrations are complete.
            deps.hudPort = resolver.Resolve<progression::ITrophyRoadHudPort>();
            return std::make_shared<progression::TrophyRoadController>(std::move(deps));
        },
        platform::Lifetime::Singleton);
    // Exposed as the port, so the controller drives the button without knowing the adapter's
    // class.
    builder.Register<progression::TrophyRoadButtonHudAdapter>(platform::Lifetime::Singleton)
        .As<progression::ITrophyRoadHudPort>();
    builder.RegisterFactory<progression::IPremiumTrophyRoadOffer>(
        [](platform::IObjectResolver&) { return std::make_shared<PremiumTrophyRoadOffer>(); },
        platform::Lifetime::Singleton);
}

void InstallScene(platform::ContainerBuilder& builder) {
    builder.Register<progression::TrophyRoadButtonViewController>(platform::Lifetime::Singleton);
    // Made with the scene, so the screens of the whole game (the clothes popup) find it for a locked item.
    builder.Register<progression::TrophyRoadPopupOpener>(platform::Lifetime::Singleton)
        .As<core::ITrophyRoadPopupOpener>();
    // The result is dropped on purpose: resolving is what creates the singleton, which would
    // otherwise wait until something first asked for it.
    builder.RegisterBuildCallback(
        [](platform::IObjectResolver& resolver) { resolver.Resolve<core::ITrophyRoadPopupOpener>(); });
    // The button listens, then the trophy road shows its progress and badge on it.
    builder.RegisterBuildCallback([](platform::IObjectResolver& resolver) {
        // Initialize must stay ahead of PostGoalsInitialized, or the road would report its state
        // before the button is listening.
        resolver.Resolve<progression::TrophyRoadButtonViewController>()->Initialize();
        // TryResolve lets a scene without a trophy road still build: the button is initialized and
        // the first report is skipped.
        if (auto road = resolver.TryResolve<progression::TrophyRoadController>())
            road->PostGoalsInitialized();
    });
}

}  // namespace TrophyRoadInstaller

}  // namespace hw::game
