/*
 * Prepares an instantiated house for the device and the camera, then waits for its areas to be
 * built. InitializeInteractables is a separate step, which Initialize does not call.
 */
#include "house/House.h"

#include "core/utils/DeviceTierDetector.h"
#include "house/areas/AreasController.h"
#include "house/rooms/ChaseFullyAnimatedInteractiveObjectSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/runtime/Log.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FreeCameraHandler.h"

namespace hw::house {

using namespace hw::platform;

// Null and already destroyed entries are skipped, so a template may leave gaps in its lists.
void House::HideDeviceTierObjects(const std::vector<GameObject*>& objects) {
    for (GameObject* object : objects)
        if (object && !object->IsDestroyed()) object->SetActive(false);
}

Task<> House::Initialize(house::RoomObjectLoader* roomObjectLoader) {
    // The lists do not add up: an ultra-low device hides its own list and not the low one, so an
    // object unwanted on both tiers must be in both lists. Other tiers hide nothing.
    switch (core::DeviceTierDetector::CurrentTier()) {
        case core::DeviceTier::UltraLow:
            HideDeviceTierObjects(ultralowDeviceObjectsToHide);
            break;
        case core::DeviceTier::Low:
            HideDeviceTierObjects(lowDeviceObjectsToHide);
            break;
        default:
            break;
    }
    // A house without its bounds keeps an unbounded camera; its rooms are still built, so the area state
    // the buy flow relies on exists.
    if (!cameraBoundsCollider) {
        Log::Error("House: cameraBoundsCollider отсутствует — границы камеры не настроены.");
    } else if (ui::CameraController* camera = ui::CameraController::Instance()) {
        if (ui::FreeCameraHandler* freeCamera = camera->FreeCameraHandler())
            freeCamera->SetCameraBounds(cameraBoundsCollider, 0.0f);
    }
    // Awaited, so a caller that awaits Initialize goes on only after the areas controller has
    // finished.
    if (areasController) co_await areasController->Initialize(roomObjectLoader);
}

void House::InitializeInteractables(core::IP2PActionsController* p2pController) {
    for (auto* setup :
         gameObject().GetComponentsInChildren<house::ChaseFullyAnimatedInteractiveObjectSetup>(true))
        setup->Initialize(p2pController);
}

}  // namespace hw::house
