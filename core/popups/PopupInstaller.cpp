/*
 * Wires the popup system into the container: the shared registry, the map from popup ids to
 * controller types, and the factory, cache and service as singletons.
 */
#include "core/popups/PopupInstaller.h"

#include "core/popups/PopupCache.h"
#include "core/popups/PopupFactory.h"
#include "core/popups/PopupService.h"
#include "life/LosePopupController.h"
#include "platform/engine/Transform.h"
#include "shop/offers/LowCashOfferPopupController.h"

namespace hw::core {

void PopupInstaller::RegisterPopupSystem(platform::ContainerBuilder& builder,
                                         std::shared_ptr<PopupRegistry> registry,
                                         platform::Transform* popupRoot) {
    // Initialised before it is registered, so whatever resolves the registry gets it ready.
    registry->Init();
    builder.RegisterInstance(registry).AsSelf();

    auto controllerMap = std::make_shared<PopupControllerMap>();
    // Each popup takes two steps: the map ties the id to a controller type, and the builder
    // registration lets the container create it. Entries made here have no dispose callback,
    // unlike those of RegisterPopupController.
    controllerMap->Register<life::LosePopupController>(PopupId::Lose);
    builder.Register<life::LosePopupController>(platform::Lifetime::Transient).AsSelf();
    controllerMap->Register<shop::LowCashOfferPopupController>(PopupId::LowCashOffer);
    builder.Register<shop::LowCashOfferPopupController>(platform::Lifetime::Transient).AsSelf();
    builder.RegisterInstance(controllerMap).AsSelf();

    builder.Register<PopupFactory>(platform::Lifetime::Singleton).AsSelf();
    builder.Register<PopupCache>(platform::Lifetime::Singleton).AsSelf();
    // The service is registered under its interface, and the root is matched by the name
    // "popupRoot".
    builder.Register<PopupService>(platform::Lifetime::Singleton)
        .As<IPopupService>()
        .WithParameter("popupRoot", popupRoot);
}

}  // namespace hw::core
