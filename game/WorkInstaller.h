#pragma once

#include <memory>

#include "platform/runtime/Inject.h"

namespace hw::platform {
class ContainerBuilder;
}
namespace hw::work {
class WorkButtonViewController;
class WorkPopupController;
class WorkTasksController;
}  // namespace hw::work

namespace hw::game {

// The work subsystem of a house scene: the people's task sets, paid through the money controller and
// reported to analytics.
void InstallWorkSceneServices(platform::ContainerBuilder& builder);

// Work in the house the player lives in: the task sets first, then the popup and the HUD button.
class HouseWork {
  public:
    using Inject =
        platform::Deps<work::WorkTasksController, work::WorkPopupController, work::WorkButtonViewController>;
    HouseWork(std::shared_ptr<work::WorkTasksController> tasks,
              std::shared_ptr<work::WorkPopupController> popup,
              std::shared_ptr<work::WorkButtonViewController> button)
        : tasks_(std::move(tasks)), popup_(std::move(popup)), button_(std::move(button)) {}

    void Setup();

  private:
    std::shared_ptr<work::WorkTasksController> tasks_;
    std::shared_ptr<work::WorkPopupController> popup_;
    std::shared_ptr<work::WorkButtonViewController> button_;
};

}  // namespace hw::game
