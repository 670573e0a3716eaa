/*
 * Sets the icon of a talk bubble and picks the bubble's side from the way the person faces on
 * screen. Init takes the camera's ground axes from ViewAxes, measures the person's facing against
 * the right axis and converts the chosen offset into the person's local space. The side is worked
 * out only during Init, so a later turn of the camera or the person does not choose it again.
 */
#include "core/effects/PersonTalkEffect.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"

namespace hw::core {

namespace {

// The view's axes on the ground: what the camera sees as right and as ahead, its tilt taken out.
struct GroundAxes {
    platform::Vector3 right{1, 0, 0};
    platform::Vector3 forward{0, 0, 1};
};

GroundAxes ViewAxes() {
    GroundAxes axes;
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return axes;
    platform::Vector3 forward = camera->transform().rotation() * platform::Vector3{0, 0, 1};
    forward.y = 0;
    // A camera looking along (0, -0.8, 0.6) flattens to (0, 0, 0.6) with length 0.6, which gives
    // forward (0, 0, 1) and right (1, 0, 0).
    const float length = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    if (length < 1e-4f) return axes;  // looking straight down: the world's axes
    axes.forward = {forward.x / length, 0, forward.z / length};
    axes.right = {axes.forward.z, 0, -axes.forward.x};
    return axes;
}

}  // namespace

void PersonTalkEffect::Init(const std::string& icon) {
    if (iconSpriteRenderer) iconSpriteRenderer->SetSprite(icon);
    if (!bubbleSpriteRenderer) return;
    const GroundAxes view = ViewAxes();
    const platform::Vector3 facing = transform().rotation() * platform::Vector3{0, 0, 1};
    // This dot product is positive when the person faces screen right. Zero, facing straight along
    // or against the view, counts as left.
    const float side = facing.x * view.right.x + facing.z * view.right.z;
    const float across = side > 0 ? 0.4f : -0.5f;
    const platform::Vector3 offset = view.right * across + view.forward;
    // The offset is in world axes, but the bubble hangs under the person, so the person's own
    // rotation has to be taken out.
    bubbleSpriteRenderer->transform().SetLocalPosition(
        transform().InverseTransformDirection({offset.x, 0, offset.z}));
    bubbleSpriteRenderer->SetFlipX(across < 0);
}

}  // namespace hw::core
