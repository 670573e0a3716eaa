/*
 * Ties a marker to the scene's highlight controller: it registers in Start, leaves in OnDestroy,
 * does both around a change of view mesh, and passes Select on as a blink.
 */
#include "house/rooms/InteractiveHelper.h"

#include "core/effects/Outline.h"
#include "house/rooms/InteractiveHelperController.h"
#include "house/rooms/InteractiveObject.h"

namespace hw::house {

void InteractiveHelper::Start() {
    Register();
}

void InteractiveHelper::OnDestroy() {
    Unregister();
}

void InteractiveHelper::Register() {
    auto* controller = InteractiveHelperController::Instance();
    // With no controller or no mesh the marker stays out of the cycle until SetupMeshFilter tries
    // again.
    if (!controller || !HasMesh()) return;
    controller->AddHelper(this);
    registered_ = true;
}

void InteractiveHelper::Unregister() {
    if (!registered_) return;
    registered_ = false;
    if (auto* controller = InteractiveHelperController::Instance()) controller->RemoveHelper(this);
}

void InteractiveHelper::SetupMeshFilter(platform::MeshFilter* viewMesh) {
    Unregister();
    ViewMesh = viewMesh;
    Register();
}

void InteractiveHelper::Select() {
    if (!HasMesh()) return;
    if (auto* controller = InteractiveHelperController::Instance()) controller->BlinkObject(this);
}

bool InteractiveHelper::AvailableForShowInteractiveObject() const {
    return !interactiveObject_ || interactiveObject_->AllActionsIdle();
}

void InteractiveHelper::SetOutline(core::Outline* outline) {
    // The first outline is kept while it lives; another is taken only once that one is destroyed.
    if (!outline_.IsAlive()) outline_ = platform::WeakRef<core::Outline>(outline);
}

}  // namespace hw::house
