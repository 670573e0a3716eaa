#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {

class RectTransform;

// A viewport over a larger content rect, moved by dragging. Normalized positions run 0..1 over the
// scrollable range (0 = left / bottom, 1 = right / top), as the content sits against the viewport.
// Movement type, elasticity and inertia are kept as data; a drag moves the content directly and
// clamped (or elastic) content ends inside the range. Every move of the content is reported through
// onValueChanged: at once for the scroll view's own moves, at the end of the frame for any other.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_; }
    void SetContent(RectTransform* content);
    // The visible area; its own rect when not set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    Vector2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    void SetNormalizedPosition(Vector2 value);

    UiEvent<Vector2>& onValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  protected:
    // Content moved by anything else (a tween, a layout) reports its change too, once a frame.
    void LateUpdate() override;

  private:
    void NotifyChanged();
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // Content and viewport extents along an axis in the viewport's local units.
    bool Extents(int axis, float& contentMin, float& contentSize, float& viewMin, float& viewSize) const;
    void MoveContent(Vector2 canvasDelta);
    void ClampIntoRange();

    RectTransform* content_ = nullptr;
    RectTransform* viewport_ = nullptr;
    bool horizontal_ = true, vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 reportedContentPosition_;  // the content's anchored position at the last report
    UiEvent<Vector2> onValueChanged_;
};

}  // namespace hw::platform
