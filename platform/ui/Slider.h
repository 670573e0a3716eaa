#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {

class RectTransform;

// A value between minValue and maxValue (0..1 unless set), moved by pressing or dragging along its
// rect from left to right (or bottom to top); the fill rect, when set, is stretched to the value and the
// handle rect, when set, sits at it.
class Slider : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, BottomToTop };

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float minValue() const { return min_; }
    void SetMinValue(float v);
    float maxValue() const { return max_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }
    RectTransform* fillRect() const { return fillRect_; }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_; }
    void SetHandleRect(RectTransform* rect);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

  private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void FollowPointer(const PointerEventData& eventData);
    void ShowValue();

    float value_ = 0, min_ = 0, max_ = 1;
    bool wholeNumbers_ = false;
    RectTransform* fillRect_ = nullptr;
    RectTransform* handleRect_ = nullptr;
    Direction direction_ = Direction::LeftToRight;
    UiEvent<float> onValueChanged_;
};

}  // namespace hw::platform
