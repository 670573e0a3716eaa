/*
 * Turns clicks from the camera's touch controller into world rays and offers each to the handlers
 * in order. Activate and Deactivate add and remove the one click listener, and the destructor
 * deactivates too, since that listener captures this.
 */
#include "farm/fields/input/WorldClickHandlerService.h"

#include <algorithm>

#include "farm/fields/plots/SelectPlotActionService.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "ui/camera/CameraController.h"
#include "ui/input/TouchController.h"
#include "ui/popups/PopupManager.h"

namespace hw::farm {

WorldClickHandlerService::WorldClickHandlerService(Handlers handlers,
                                                   std::shared_ptr<ui::CameraController> camera,
                                                   std::shared_ptr<ui::PopupManager> popups,
                                                   std::shared_ptr<SelectPlotActionService> plotMenu)
    : handlers_(std::move(handlers)),
      camera_(std::move(camera)),
      popups_(std::move(popups)),
      plotMenu_(std::move(plotMenu)) {
    // Nulls must go before the sort, whose comparison calls Priority on each handler. Handlers of
    // equal priority keep their given order: 5, 10, 5 becomes 10, first 5, second 5. Priorities
    // are read only here, so a later change does not reorder them.
    std::erase(handlers_, nullptr);
    std::stable_sort(handlers_.begin(), handlers_.end(),
                     [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
}

WorldClickHandlerService::~WorldClickHandlerService() {
    Deactivate();
}

void WorldClickHandlerService::Activate() {
    // A second call adds no second listener. With no touch controller yet, active_ stays false and
    // a later call can try again.
    if (active_ || !camera_ || !camera_->TouchController()) return;
    active_ = true;
    listenedCamera_ = platform::WeakRef<ui::CameraController>(camera_.get());
    listenedTouch_ = camera_->TouchController();
    clickId_ = listenedTouch_->OnClick().Add([this] { HandleTap(platform::Input::mousePosition()); });
}

void WorldClickHandlerService::Deactivate() {
    if (!active_) return;
    active_ = false;
    // The listener is removed only if the camera still lives and still has the same touch
    // controller; otherwise the raw pointer may dangle and must not be used.
    if (ui::CameraController* camera = listenedCamera_.Get();
        camera && camera->TouchController() == listenedTouch_)
        listenedTouch_->OnClick().Remove(clickId_);
    listenedTouch_ = nullptr;
}

bool WorldClickHandlerService::HandleTap(platform::Vector3 screenPoint) {
    if (popups_ && popups_->HasActivePopup().Value()) return false;
    if (plotMenu_ && plotMenu_->IsActionMenuVisible()) return false;
    ui::CameraController* controller = camera_.get();
    platform::Camera* camera = controller ? controller->SceneCamera() : nullptr;
    if (!camera) return false;
    const platform::Ray ray = camera->ScreenPointToRay(screenPoint);
    // Each handler gets the same ray, and the first to return true ends the search.
    for (const auto& handler : handlers_)
        if (handler->TryHandleClick(*camera, ray)) return true;
    return false;
}

}  // namespace hw::farm
