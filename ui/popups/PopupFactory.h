#pragma once

#include <memory>

#include "core/assets/IAddressableService.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/IObjectResolver.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConfig.h"
#include "ui/popups/PopupControllerMap.h"

namespace hw::platform {
class Transform;
}

namespace hw::ui {

// Makes popup instances: spawns the template, injects its components and attaches the bound controller.
class PopupFactory {
  public:
    struct Created {
        ui::BasePopup* view = nullptr;
        std::shared_ptr<IPopupController> controller;
    };

    using Inject = platform::Deps<core::IAddressableService, platform::IObjectResolver, PopupControllerMap>;

    PopupFactory(std::shared_ptr<core::IAddressableService> addressableService,
                 std::shared_ptr<platform::IObjectResolver> resolver,
                 std::shared_ptr<PopupControllerMap> controllerMap);

    // Nothing when the template cannot be spawned or has no BasePopup. Fails when the bound controller
    // cannot be made (a container that does not know its type) or does not take the view.
    platform::Task<Created> CreateAsync(std::shared_ptr<const PopupConfig> config,
                                        platform::Transform* parent, platform::IObjectResolver* scopeResolver,
                                        platform::CancellationToken cancellation);
    // Gives the instance back to the asset service (its pool, or destroyed).
    void Destroy(platform::GameObject* instance);

  private:
    std::shared_ptr<core::IAddressableService> addressableService_;
    std::shared_ptr<platform::IObjectResolver> resolver_;
    std::shared_ptr<PopupControllerMap> controllerMap_;
};

}  // namespace hw::ui
