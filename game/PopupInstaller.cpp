/*
 * Registers the popup system with its shared registry, and binds the lose popup's controller to
 * its id directly in the map.
 */
#include "game/PopupInstaller.h"

#include "life/LosePopupController.h"
#include "platform/engine/Transform.h"
#include "ui/popups/PopupCache.h"
#include "ui/popups/PopupFactory.h"
#include "ui/popups/PopupService.h"

namespace hw::game {

void PopupInstaller::RegisterPopupSystem(platform::ContainerBuilder& builder,
                                         std::shared_ptr<ui::PopupRegistry> registry,
                                         platform::Transform* popupRoot) {
    // `registry` must not be null, and it is initialized before the container can hand it out.
    registry->Init();
    builder.RegisterInstance(registry).AsSelf();

    auto controllerMap = std::make_shared<ui::PopupControllerMap>();
    controllerMap->Register<life::LosePopupController>(ui::PopupId::Lose);
    builder.Register<life::LosePopupController>(platform::Lifetime::Transient).AsSelf();
    builder.RegisterInstance(controllerMap).AsSelf();

    builder.Register<ui::PopupFactory>(platform::Lifetime::Singleton).AsSelf();
    builder.Register<ui::PopupCache>(platform::Lifetime::Singleton).AsSelf();
    // The service gets `popupRoot` as a raw pointer under that exact parameter name.
    builder.Register<ui::PopupService>(platform::Lifetime::Singleton)
        .As<ui::IPopupService>()
        .WithParameter("popupRoot", popupRoot);
}

}  // namespace hw::game
