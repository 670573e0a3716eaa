/*
 * Registers the shop's services for the house, each as a singleton, so the scenarios, the trigger
 * queue and the HUD flow service work on the same objects. Consumers find the steps, flow services
 * and scenarios by interface.
 */
#include "shop/triggers/ShopHouseFlowModule.h"

#include "life/hudflow/IHouseEntryStep.h"
#include "life/hudflow/IHudFlowService.h"
#include "platform/runtime/ContainerBuilder.h"
#include "progression/TrophyRoadController.h"
#include "services/config/IConfigService.h"
#include "shop/ShopController.h"
#include "shop/offers/RetroPackController.h"
#include "shop/promo/PromoCarouselScenario.h"
#include "shop/triggers/OfferPopupScenarios.h"
#include "shop/triggers/PopupHudFlowService.h"
#include "shop/triggers/PopupTriggerManager.h"
#include "shop/triggers/WelcomeBackConfig.h"
#include "shop/triggers/WelcomeBackHouseEntryStep.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScenePopups.h"
#include "ui/screens/IGameScreenViewGateway.h"
#include "ui/screens/ScreenManager.h"

namespace hw::shop {

using platform::Lifetime;

void ShopHouseFlowModule::Configure(platform::ContainerBuilder& builder) {
    builder.RegisterInstance(&WelcomeBackConfig::Instance());
    builder.Register<WelcomeBackHouseEntryStep>(Lifetime::Singleton).As<life::IHouseEntryStep>();
    builder.Register<PopupHudFlowService>(Lifetime::Singleton).As<life::IHudFlowService>();
    // The scenarios register as IPopupScenario before the manager is resolved; it takes them in order.
    builder.Register<PromoCarouselScenario>(Lifetime::Singleton).As<IPopupScenario>();
    // Order matters among equal priorities: the manager starts scenarios in this order, so of two
    // that request at once while starting, the one registered earlier is served first.
    builder.Register<StarterPackPopupScenario>(Lifetime::Singleton).As<IPopupScenario>();
    builder.Register<PremiumTrophyAdvertScenario>(Lifetime::Singleton).As<IPopupScenario>();
    builder.Register<RetroPackScenario>(Lifetime::Singleton).As<IPopupScenario>();
    // Registered under its own type because PopupHudFlowService asks for the concrete manager.
    builder.Register<PopupTriggerManager>(Lifetime::Singleton).AsSelf();
}

}  // namespace hw::shop
