/*
 * Moves, turns, scales and resizes an object's transform. Each tween follows the same path:
 * AtProgress takes the curve's blend, mixes the two ends by direction, and passes the result to
 * Apply, which records it for Value() and writes it to the transform. The position and size tweens
 * look up the UI rect once, on initialization, and it stays null for an ordinary transform.
 */
#include "minigames/coloring/tween/SpatialTweens.h"

#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace hw::minigames::coloring {

using platform::Vector2;
using platform::Vector3;

void PositionTween::OnInitialized() {
    rectTransform = dynamic_cast<platform::RectTransform*>(&transform());
    // The choice of space must match the one in Apply, or Value() would start in another space
    // than the one written.
    if (!local)
        value_ = transform().position();
    else if (rectTransform)
        value_ = {rectTransform->anchoredPosition().x, rectTransform->anchoredPosition().y, 0};
    else
        value_ = transform().localPosition();
}

// Needs an initialized tween: until then rectTransform is null and the local position is read even
// for a UI rect.
void PositionTween::FromCurrentPosition() {
    if (rectTransform)
        from = {rectTransform->anchoredPosition().x, rectTransform->anchoredPosition().y, 0};
    else
        from = transform().localPosition();
}

void PositionTween::Apply(Vector3 position) {
    value_ = position;
    if (!local)
        transform().SetPosition(position);
    else if (rectTransform)
        rectTransform->SetAnchoredPosition({position.x, position.y});
    else
        transform().SetLocalPosition(position);
}

void PositionTween::AtProgress(float value, PlaybackDirection direction) {
    Apply(Mix(from, to, Blend(value), direction));
}

void RotationTween::PlayForward(bool resetValue) {
    if (from.z < 0 && to.z > 0)
        to.z -= 360;
    else if (from.z > 0 && to.z < 0)
        from.z -= 360;
    // Comes last because the base call applies the first step at once, using from and to as they
    // stand.
    TweenBase::PlayForward(resetValue);
}

void RotationTween::Apply(Vector3 euler) {
    value_ = euler;
    transform().SetLocalEulerAngles(euler);
}

void RotationTween::AtProgress(float value, PlaybackDirection direction) {
    Apply(Mix(from, to, Blend(value), direction));
}

void ScaleTween::Apply(Vector3 scale) {
    value_ = scale;
    transform().SetLocalScale(scale);
}

void ScaleTween::AtProgress(float value, PlaybackDirection direction) {
    // A curve reading of 1.2 between scales 1 and 2 gives 2.2.
    Apply(Mix(from, to, Blend(value, false), direction));
}

void SizeTween::OnInitialized() {
    rectTransform = dynamic_cast<platform::RectTransform*>(&transform());
    if (rectTransform) value_ = rectTransform->sizeDelta();
}

void SizeTween::Apply(Vector2 size) {
    value_ = size;
    // Without a UI rect nothing is resized, but value_ still follows the play.
    if (rectTransform) rectTransform->SetSizeDelta(size);
}

void SizeTween::AtProgress(float value, PlaybackDirection direction) {
    Apply(Mix(from, to, Blend(value), direction));
}

}  // namespace hw::minigames::coloring
