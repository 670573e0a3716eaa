#pragma once

#include <memory>
#include <vector>

#include "farm/fields/input/IWorldClickHandler.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"

namespace hw::ui {
class CameraController;
class PopupManager;
class TouchController;
}  // namespace hw::ui

namespace hw::farm {

class SelectPlotActionService;

class IWorldClickHandlerService {
  public:
    virtual ~IWorldClickHandlerService() = default;
    // Taps on the world reach the handlers from now until Deactivate.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

// Hands each tap on the farm's world to its handlers, by descending priority, until one takes it. A tap is
// ignored while a popup or a plot's action menu is open (presses that begin on the interface never become
// world taps).
class WorldClickHandlerService final : public IWorldClickHandlerService {
  public:
    using Handlers = std::vector<std::shared_ptr<IWorldClickHandler>>;
    using Inject = platform::Deps<Handlers, ui::CameraController, ui::PopupManager, SelectPlotActionService>;
    WorldClickHandlerService(Handlers handlers, std::shared_ptr<ui::CameraController> camera,
                             std::shared_ptr<ui::PopupManager> popups,
                             std::shared_ptr<SelectPlotActionService> plotMenu);
    ~WorldClickHandlerService() override;
    WorldClickHandlerService(const WorldClickHandlerService&) = delete;
    WorldClickHandlerService& operator=(const WorldClickHandlerService&) = delete;

    void Activate() override;
    void Deactivate() override;
    // The tap at a screen point, as the touch controller reports one; true when a handler took it.
    bool HandleTap(platform::Vector3 screenPoint);

  private:
    Handlers handlers_;  // by descending priority
    std::shared_ptr<ui::CameraController> camera_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<SelectPlotActionService> plotMenu_;
    // The touch controller belongs to the camera, which the scene may destroy first.
    platform::WeakRef<ui::CameraController> listenedCamera_;
    ui::TouchController* listenedTouch_ = nullptr;
    platform::EngineEvent<>::Id clickId_ = 0;
    bool active_ = false;
};

}  // namespace hw::farm
