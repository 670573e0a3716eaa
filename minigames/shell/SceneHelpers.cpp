/*
 * Small components that work independently of each other: a layout, a transform reset, a relay for
 * button events and three that hide or destroy their object. The two timers add up the frame
 * loop's delta time, so they stand still while the time scale is 0 or no loop exists.
 */
#include "minigames/shell/SceneHelpers.h"

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace hw::minigames {

using platform::Vector3;

void CustomLayout::ApplyLayout() {
    // Rebuilt on each call, so children added, removed or toggled since the last frame are picked
    // up; the list holds just those placed by this pass.
    childElements_.clear();
    platform::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        platform::Transform* child = t.GetChild(i);
        if (child->gameObject().activeSelf()) continue;
        if (auto* rect = dynamic_cast<platform::RectTransform*>(child)) childElements_.push_back(rect);
    }
    float offset = 0;
    for (platform::RectTransform* rect : childElements_) {
        if (&rect->gameObject() == &gameObject() || rect->gameObject().activeSelf()) continue;
        // With a spacing of 10, three children land at x 0, 10 and 20, or at y 0, -10 and -20,
        // since y points up.
        rect->SetAnchoredPosition(layoutDirection == LayoutDirection::Horizontal
                                      ? platform::Vector2{offset, 0}
                                      : platform::Vector2{0, -offset});
        offset += spacing;
    }
}

void CustomLayout::SetLayoutDirection(LayoutDirection direction) {
    layoutDirection = direction;
    ApplyLayout();
}

void CustomLayout::SetSpacing(float value) {
    spacing = value;
    ApplyLayout();
}

void ResetParent::ResetParenKeepChildrent() {
    // World placement of a child, recorded for all children before the parent moves, because
    // moving the parent carries them along.
    struct Kept {
        platform::Transform* child;
        Vector3 position;
        platform::Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Kept> kept;
    platform::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        platform::Transform* child = t.GetChild(i);
        kept.push_back({child, child->position(), child->rotation(), child->lossyScale()});
    }
    t.SetPosition({0, 0, 0});
    t.SetRotation(platform::Quaternion::Identity());
    t.SetLocalScale(Vector3::One());
    // Read after the local scale became one, so what is left comes from the ancestors above this
    // object.
    Vector3 parentScale = t.lossyScale();
    for (const Kept& k : kept) {
        k.child->SetPosition(k.position);
        k.child->SetRotation(k.rotation);
        // Only a local scale can be set, so the ancestors' share is divided out: a world scale of
        // 2 under ancestors scaled by 4 becomes 0.5. No ancestor may have a scale of 0 on any
        // axis.
        k.child->SetLocalScale(
            {k.scale.x / parentScale.x, k.scale.y / parentScale.y, k.scale.z / parentScale.z});
    }
}

void ButtonEvents::Awake() {
    button_ = GetComponent<platform::Button>();
}

bool ButtonEvents::ButtonEnabled() const {
    // Without a Button on the same object none of the three events is passed on.
    return button_ && button_->enabled();
}

void ButtonEvents::OnPointerDown(platform::PointerEventData&) {
    if (ButtonEnabled()) PointerDownEvent.Invoke();
}

void ButtonEvents::OnPointerUp(platform::PointerEventData&) {
    // An up event that arrives while the primary button is still held is not passed on.
    if (!platform::Input::GetMouseButton(0) && ButtonEnabled()) PointerUpEvent.Invoke();
}

void ButtonEvents::OnPointerExit(platform::PointerEventData&) {
    if (ButtonEnabled()) PointerExitEvent.Invoke();
}

namespace {

float FrameTime() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? loop->DeltaTime() : 0;
}

}  // namespace

void TimedHide::Update() {
    shownFor_ += FrameTime();
    // Deactivating also stops this Update; OnEnable sets the count back to 0 for the next showing.
    if (shownFor_ >= duration) gameObject().SetActive(false);
}

void TimedDestroy::Update() {
    // Unlike TimedHide, the age is not reset when the object is enabled again, so it adds up over
    // several showings.
    age_ += FrameTime();
    if (age_ >= lifetime) platform::GameObject::Destroy(&gameObject());
}

void HideAfterState::Update() {
    // The state is checked first because the normalized time belongs to whichever state is
    // current; 1 means one full pass.
    if (animator && animator->IsInState(state) && animator->CurrentNormalizedTime() >= 1)
        gameObject().SetActive(false);
}

}  // namespace hw::minigames
