#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"
#include "ui/popups/IPopupService.h"

namespace hw::platform {
class IObjectResolver;
}

namespace hw::ui {

// The popup service as one scene's container sees it: a numbered popup opened through it gets its
// controller and its components' services from that container. Registered in the scene's scope.
class ScenePopups {
  public:
    using Inject = platform::Deps<IPopupService, platform::IObjectResolver>;
    ScenePopups(std::shared_ptr<IPopupService> popups, std::shared_ptr<platform::IObjectResolver> scene)
        : popups_(std::move(popups)), scene_(std::move(scene)) {}

    // As IPopupService::ShowAsync; nothing without a popup service.
    platform::Task<IPopupService::HandlePtr> ShowAsync(PopupId id,
                                                       IPopupService::Configure configure = nullptr);

  private:
    std::shared_ptr<IPopupService> popups_;
    std::shared_ptr<platform::IObjectResolver> scene_;
};

}  // namespace hw::ui
