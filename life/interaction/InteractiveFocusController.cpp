/*
 * Decides each frame which piece the focus arrow stands over. Focus and FocusNeeds only record
 * their targets in weak references; Update expires them, asks FocusedObject for the winner and
 * moves or hides the arrow. A one-off focus outranks a need from the moment it is requested, even
 * while the camera is still gliding.
 */
#include "life/interaction/InteractiveFocusController.h"

#include <utility>

#include "core/events/IGraphActivity.h"
#include "house/rooms/InteractiveObject.h"
#include "life/P2PActionsController.h"
#include "life/interaction/PersonInteractiveActionsController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/person/Person.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/PopupManager.h"

namespace hw::life {

void InteractiveFocusController::Awake() {
    instance_ = this;
    if (focusArrowRoot) focusArrowRoot->SetActive(false);
}

void InteractiveFocusController::OnDestroy() {
    // A later controller may have taken the instance in its Awake; only the current holder clears
    // it.
    if (instance_ == this) instance_ = nullptr;
}

platform::Vector3 InteractiveFocusController::ArrowPoint(const house::InteractiveObject& interactiveObject) {
    return interactiveObject.ViewsPoint().position() + platform::Vector3{0, kArrowLift, 0};
}

// A controller that does not exist counts as not busy, so the arrow also works where the menu, the
// person-to-person actions or the popups are absent.
bool InteractiveFocusController::ScreenIsBusy() {
    auto* menu = PersonInteractiveActionsController::Instance();
    auto* p2p = P2PActionsController::Instance();
    auto* popups = ui::PopupManager::Instance();
    return (menu && menu->IsActive()) || (p2p && p2p->IsMenuOpen()) ||
           (popups && popups->HasActivePopup().Value()) || core::IGraphActivity::IsActive();
}

void InteractiveFocusController::Focus(house::InteractiveObject* interactiveObject,
                                       std::function<void()> callback) {
    // Without a piece the callback still runs, at once, and a focus already running is left
    // untouched.
    if (!interactiveObject) {
        if (callback) callback();
        return;
    }
    oneOffObject_ = platform::WeakRef<house::InteractiveObject>(interactiveObject);
    // Stays false until the camera arrives, so the glide does not use up the arrow's five seconds.
    oneOffShown_ = false;
    oneOffLeft_ = kOneOffSeconds;
    ui::CameraController* camera = ui::CameraController::Instance();
    ui::FollowCameraHandler* follow = camera ? camera->FollowCameraHandler() : nullptr;
    // The glide can outlast this component, so the arrival handler goes through a weak reference.
    // The free camera and the callback do not depend on it and run even if the controller or the
    // piece is gone.
    platform::WeakRef<InteractiveFocusController> self(this);
    auto arrived = [self, callback = std::move(callback)] {
        if (InteractiveFocusController* focus = self.Get(); focus && focus->oneOffObject_.Get()) {
            focus->oneOffShown_ = true;
            focus->ShowArrowAt(focus->oneOffObject_.Get());
        }
        if (ui::CameraController* cameraNow = ui::CameraController::Instance())
            if (ui::FreeCameraHandler* free = cameraNow->FreeCameraHandler()) free->ActivateFreeCamera();
        if (callback) callback();
    };
    if (follow)
        follow->FollowTarget(interactiveObject->transform().position(), true, kCameraSeconds, arrived);
    else
        arrived();
}

void InteractiveFocusController::FocusNeeds(house::InteractiveObject* interactiveObject,
                                            people::Person* person) {
    needObject_ = platform::WeakRef<house::InteractiveObject>(interactiveObject);
    needPerson_ = platform::WeakRef<people::Person>(person);
    // Passing no piece switches the need's focus off.
    needSet_ = interactiveObject != nullptr;
}

void InteractiveFocusController::UnfocusNeeds() {
    needSet_ = false;
    needObject_ = {};
    needPerson_ = {};
}

void InteractiveFocusController::EndOneOff() {
    oneOffObject_ = {};
    oneOffShown_ = false;
}

void InteractiveFocusController::ShowArrowAt(const house::InteractiveObject* object) {
    if (!focusArrowRoot) return;
    if (!object) {
        if (focusArrowRoot->activeSelf()) focusArrowRoot->SetActive(false);
        return;
    }
    // Update repeats this each frame, so the arrow follows a piece that moves; it is placed before
    // being switched on, so it does not appear at its old spot.
    focusArrowRoot->transform().SetPosition(ArrowPoint(*object));
    if (!focusArrowRoot->activeSelf()) focusArrowRoot->SetActive(true);
}

house::InteractiveObject* InteractiveFocusController::FocusedObject() const {
    if (oneOffShown_) return oneOffObject_.Get();
    // A one-off piece that is recorded but not yet shown hides the need's arrow as well, so
    // nothing is pointed at during the glide.
    if (!needSet_ || oneOffObject_.Get()) return nullptr;
    auto* selection = SelectInteractivePersonController::Instance();
    people::Person* person = needPerson_.Get();
    if (!person || !selection || selection->ActivePerson() != person || ScreenIsBusy()) return nullptr;
    return needObject_.Get();
}

bool InteractiveFocusController::IsArrowShown() const {
    return focusArrowRoot && focusArrowRoot->activeSelf();
}

// A few checks a frame: the arrow follows what holds the screen and who is selected.
void InteractiveFocusController::Update() {
    if (oneOffShown_) {
        platform::FrameLoop* loop = platform::FrameLoop::Current();
        // Without a frame loop no time passes. At 0.02 s a frame the arrow lasts about 250 frames.
        oneOffLeft_ -= loop ? loop->DeltaTime() : 0;
        if (!oneOffObject_.Get() || oneOffLeft_ <= 0 || ScreenIsBusy()) EndOneOff();
    }
    // A need ends for good once its piece or person is destroyed; a mere change of selection only
    // hides the arrow, and it returns when the person is selected again.
    if (needSet_ && (!needObject_.Get() || !needPerson_.Get())) UnfocusNeeds();
    // Runs after both expiry checks, so a one-off that ends this frame gives way to the need's
    // piece in the same frame.
    ShowArrowAt(FocusedObject());
}

}  // namespace hw::life
