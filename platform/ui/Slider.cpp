#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/engine/ComponentType.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {

float Slider::Clamp(float v) const {
    v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    bool changed = v != value_;
    value_ = v;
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
    SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(t)));
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    ShowValue();
}

void Slider::ShowValue() {
    if (!fillRect_) return;
    Vector2 max = fillRect_->anchorMax();
    max.x = normalizedValue();
    fillRect_->SetAnchors({0, fillRect_->anchorMin().y}, max);
}

void Slider::FollowPointer(const PointerEventData& eventData) {
    auto* rt = ComponentType::Cast<RectTransform>(&transform());
    if (!rt) return;
    Rect screen = rt->ScreenRect();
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
