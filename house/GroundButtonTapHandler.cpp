/*
 * Turns clicks in the house scene into physics rays, so that the buy button or the locked view
 * under the pointer reacts. Initialize subscribes to the touch controller's click event at once if
 * it can, and otherwise leaves that to a cancellable wait; Dispose ends both. HandleTap uses no
 * handler state, so it also works without a subscription.
 */
#include "house/GroundButtonTapHandler.h"

#include "house/BuyAreaController.h"
#include "house/BuyAreaGroundButtonView.h"
#include "house/LockedAreaGroundButtonView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "ui/camera/CameraController.h"
#include "ui/input/TouchController.h"

namespace hw::house {

using namespace hw::platform;

namespace {

// Falls back to the engine's main camera when there is no camera controller or it has no scene
// camera, so the result can still be null.
Camera* SceneCamera() {
    if (ui::CameraController* camera = ui::CameraController::Instance())
        if (Camera* scene = camera->SceneCamera()) return scene;
    return Camera::main();
}

ui::TouchController* CurrentTouchController() {
    ui::CameraController* camera = ui::CameraController::Instance();
    return camera ? camera->TouchController() : nullptr;
}

}  // namespace

GroundButtonTapHandler::~GroundButtonTapHandler() {
    Dispose();
}

void GroundButtonTapHandler::Initialize() {
    // Nobody awaits the forgotten task; its token is the one way to stop it.
    if (!TryListen()) ListenWhenReady(cancellation_.Token()).Forget();
}

Task<> GroundButtonTapHandler::ListenWhenReady(CancellationToken token) {
    // The camera builds its touch controller when the scene's entry point sets it up.
    Task<> ready = WaitUntil([] { return CurrentTouchController() != nullptr; }, token);
    co_await ready;
    // The wait can also end through cancellation. The token is the coroutine's own copy, so this
    // test reads no member of the handler.
    if (token.IsCancellationRequested()) co_return;
    TryListen();
}

bool GroundButtonTapHandler::TryListen() {
    ui::CameraController* camera = ui::CameraController::Instance();
    ui::TouchController* touch = camera ? camera->TouchController() : nullptr;
    if (!touch) return false;
    // The camera is held weakly, and the raw touch pointer is used again only after Dispose has
    // matched it against the live camera's controller.
    camera_ = WeakRef<ui::CameraController>(camera);
    touch_ = touch;
    clickListener_ = touch->OnClick().Add([] {
        Vector3 pointer = Input::mousePosition();
        HandleTap({pointer.x, pointer.y});
    });
    return true;
}

void GroundButtonTapHandler::Dispose() {
    cancellation_.Cancel();
    // The touch controller belongs to the camera; it is gone with it, or replaced by a new set-up.
    if (ui::CameraController* camera = camera_.Get(); camera && camera->TouchController() == touch_ && touch_)
        touch_->OnClick().Remove(clickListener_);
    // With the fields reset, a second Dispose, such as the destructor's after an explicit one,
    // finds no camera and removes nothing.
    camera_ = nullptr;
    touch_ = nullptr;
    clickListener_ = 0;
}

bool GroundButtonTapHandler::HandleTap(Vector2 screenPoint) {
    Camera* camera = SceneCamera();
    if (!camera) return false;
    Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    std::optional<RaycastHit> hit = Physics::Raycast(ray, kMaxTapDistance);
    if (!hit || !hit->collider) return false;
    GameObject& object = hit->collider->gameObject();
    if (auto* button = object.GetComponentInParent<BuyAreaGroundButtonView>()) {
        // The button is pooled, not part of the house: the controller holding it runs the purchase.
        for (BuyAreaController* controller : FindObjectsOfType<BuyAreaController>())
            if (controller->BuyAreaGroundButtonView() == button) {
                controller->HandleClick();
                break;
            }
        // The tap counts as used even when no controller holds the button.
        return true;
    }
    if (auto* locked = object.GetComponentInParent<LockedAreaGroundButtonView>()) {
        locked->OnClick();
        return true;
    }
    return false;
}

}  // namespace hw::house
