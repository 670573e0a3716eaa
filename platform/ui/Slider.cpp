/*
 * Keeps a number inside a range and mirrors it in the anchors of the fill and handle rects.
 * Pointer input becomes a 0..1 fraction of the rect, then a value, and each change of value ends
 * in Set, which clamps, stores, redraws and then notifies. A new bound or whole-number mode sends
 * the current value down the same path, so listeners hear of it only when the value moved.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/engine/ComponentType.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {

float Slider::Clamp(float v) const {
    // The bounds are sorted here, so a minimum above the maximum still gives a valid range.
    v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    bool changed = v != value_;
    value_ = v;
    // Redrawn even when the value is unchanged, since a new bound moves its fraction: from a
    // minimum of 0, value 5 goes from 0.5 to 0.25 when the maximum goes from 10 to 20.
    ShowValue();
    if (changed && notify) onValueChanged_.Invoke(v);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}
void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    return min_ == max_ ? 0.0f : Mathf::InverseLerp(min_, max_, value_);
}
void Slider::SetNormalizedValue(float t) {
    // In a range of 10 to 20, 0.25 gives 12.5, which whole-number mode rounds to 13.
    SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(t)));
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    ShowValue();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    ShowValue();
}

void Slider::ShowValue() {
    const bool vertical = direction_ == Direction::BottomToTop;
    const float t = normalizedValue();
    if (fillRect_) {
        Vector2 min = fillRect_->anchorMin();
        Vector2 max = fillRect_->anchorMax();
        (vertical ? min.y : min.x) = 0;
        (vertical ? max.y : max.x) = t;
        fillRect_->SetAnchors(min, max);
    }
    if (handleRect_) {
        Vector2 min = handleRect_->anchorMin();
        Vector2 max = handleRect_->anchorMax();
        (vertical ? min.y : min.x) = t;
        (vertical ? max.y : max.x) = t;
        handleRect_->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(const PointerEventData& eventData) {
    auto* rt = ComponentType::Cast<RectTransform>(&transform());
    if (!rt) return;
    Rect screen = rt->ScreenRect();
    if (direction_ == Direction::BottomToTop) {
        if (screen.height <= 0) return;
        SetNormalizedValue((eventData.position.y - screen.y) / screen.height);
        return;
    }
    if (screen.width <= 0) return;
    SetNormalizedValue((eventData.position.x - screen.x) / screen.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (isActiveAndEnabled() && IsInteractable()) FollowPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (isActiveAndEnabled() && IsInteractable()) FollowPointer(eventData);
}

}  // namespace hw::platform
