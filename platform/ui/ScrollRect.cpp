/*
 * Slides a content rect behind a viewport and reports its place as a normalized position per axis.
 * Drag events become canvas-unit moves in MoveContent, which drops disabled axes, clamps if the
 * mode asks for it and then notifies. Measuring goes through Extents, which fails without content
 * or a view. The last reported position is kept, so LateUpdate can also report moves made by other
 * code.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {
namespace {

float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void Put(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    // Taken as already reported, so that LateUpdate does not announce the new content as a move.
    if (content_) reportedContentPosition_ = content_->anchoredPosition();
}

RectTransform* ScrollRect::viewport() const {
    return viewport_ ? viewport_ : ComponentType::Cast<RectTransform>(&transform());
}

// On false the outputs are left unset, so callers must return without reading them.
bool ScrollRect::Extents(int axis, float& contentMin, float& contentSize, float& viewMin,
                         float& viewSize) const {
    RectTransform* view = viewport();
    if (!content_ || !view) return false;
    // Both measured on screen, then back in canvas units, so nesting and scale do not matter.
    Rect c = content_->ScreenRect(), v = view->ScreenRect();
    float scale = Get(Vector2{view->lossyScale().x, view->lossyScale().y}, axis);
    if (scale == 0) scale = 1;
    contentMin = (axis == 0 ? c.x : c.y) / scale;
    contentSize = (axis == 0 ? c.width : c.height) / scale;
    viewMin = (axis == 0 ? v.x : v.y) / scale;
    viewSize = (axis == 0 ? v.width : v.height) / scale;
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
    float cMin, cSize, vMin, vSize;
    if (!Extents(axis, cMin, cSize, vMin, vSize)) return 0;
    if (cSize <= vSize) return vMin > cMin ? 1.0f : 0.0f;
    // Content 1000 long starting at -300 in a view of 400 starting at 0 gives 300 / 600 = 0.5.
    return (vMin - cMin) / (cSize - vSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    float cMin, cSize, vMin, vSize;
    if (!Extents(axis, cMin, cSize, vMin, vSize)) return;
    // The inverse of NormalizedPosition; value is not limited to 0..1 here.
    float want = vMin - value * (cSize - vSize);
    float move = want - cMin;
    if (move == 0) return;
    Vector2 delta;
    Put(delta, axis, move);
    Vector2 ap = content_->anchoredPosition();
    content_->SetAnchoredPosition(ap + delta);
    NotifyChanged();
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    // Each axis that moves fires its own event, so a listener can run between the two.
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::MoveContent(Vector2 canvasDelta) {
    if (!content_) return;
    if (!horizontal_) canvasDelta.x = 0;
    if (!vertical_) canvasDelta.y = 0;
    if (canvasDelta == Vector2{}) return;
    content_->SetAnchoredPosition(content_->anchoredPosition() + canvasDelta);
    if (movementType_ == MovementType::Clamped) ClampIntoRange();
    NotifyChanged();
}

void ScrollRect::ClampIntoRange() {
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal_ : !vertical_) continue;
        float cMin, cSize, vMin, vSize;
        if (!Extents(axis, cMin, cSize, vMin, vSize)) return;
        // Content smaller than the view rests at its top (or left); larger content covers the view.
        float lo = cSize <= vSize ? (axis == 1 ? vMin + vSize - cSize : vMin) : vMin + vSize - cSize;
        // Content 1000 in a view of 400 at 0 may start between -600 and 0; content of 200 on the
        // vertical axis is held at 200.
        float hi = cSize <= vSize ? lo : vMin;
        float fixedMin = Mathf::Clamp(cMin, lo, hi);
        if (fixedMin == cMin) continue;
        Vector2 delta;
        Put(delta, axis, fixedMin - cMin);
        content_->SetAnchoredPosition(content_->anchoredPosition() + delta);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.used() || !isActiveAndEnabled()) return;
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.used() || !isActiveAndEnabled()) return;
    float scale = transform().lossyScale().x;
    if (scale == 0) scale = 1;
    // Pixels to canvas units: 30 pixels at scale 1.5 move the content by 20.
    Vector2 delta = eventData.delta / scale;
    velocity_ = delta;
    MoveContent(delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // Neither used nor the enabled state is checked, so a drag that began still ends after the
    // component is disabled.
    if (!dragging_) return;
    dragging_ = false;
    if (movementType_ != MovementType::Unrestricted) {
        Vector2 before = normalizedPosition();
        ClampIntoRange();
        if (!(before == normalizedPosition())) NotifyChanged();
    }
}

void ScrollRect::NotifyChanged() {
    // Recorded before the event, so content moved directly by a listener is still noticed in
    // LateUpdate.
    if (content_) reportedContentPosition_ = content_->anchoredPosition();
    onValueChanged_.Invoke(normalizedPosition());
}

void ScrollRect::LateUpdate() {
    if (content_ && !(content_->anchoredPosition() == reportedContentPosition_)) NotifyChanged();
}

}  // namespace hw::platform
