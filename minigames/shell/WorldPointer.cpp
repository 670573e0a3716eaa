/*
 * Casts a ray from the pointer on press and again on release, and reports a click when both meet
 * the same collider. The pressed collider is kept between the two frames as a weak reference.
 */
#include "minigames/shell/WorldPointer.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/ui/UiRaycaster.h"

namespace hw::minigames {

using platform::Input;

namespace {

template <class H, class F>
void Send(platform::GameObject& obj, F&& call) {
    // Every component of the object that implements the handler is called, not just the first.
    for (H* handler : obj.GetComponents<H>()) call(*handler);
}

}  // namespace

platform::Collider* WorldPointer::Hit() const {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return nullptr;
    platform::Vector3 m = Input::mousePosition();
    if (platform::UiRaycaster::IsPointerOverUI({m.x, m.y})) return nullptr;
    auto hit = platform::Physics::Raycast(camera->ScreenPointToRay(m));
    return hit ? hit->collider : nullptr;
}

void WorldPointer::Update() {
    if (Input::GetMouseButtonDown(0)) {
        platform::Collider* collider = Hit();
        // Stored even when null, so a press on nothing replaces an older one.
        pressed_ = collider;
        if (collider) Send<IWorldPressHandler>(collider->gameObject(), [](auto& h) { h.OnWorldPress(); });
    }
    if (Input::GetMouseButtonUp(0)) {
        platform::Collider* collider = Hit();
        // Gives null if the collider was destroyed during the press, and the comparison below then
        // fails.
        platform::Collider* pressed = pressed_.Get();
        pressed_ = nullptr;
        if (collider && collider == pressed)
            Send<IWorldClickHandler>(collider->gameObject(), [](auto& h) { h.OnWorldClick(); });
    }
}

}  // namespace hw::minigames
