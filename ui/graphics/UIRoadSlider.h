#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Image;
class RectTransform;
}  // namespace hw::platform

namespace hw::ui {

// A vertical track of points stacked upwards: a base layer, and a filled layer clipped to the value, with
// a handle at the value and the point under it shown active.
class UIRoadSlider : public platform::Component {
  public:
    struct UIRoadSliderData {
        platform::Image* baseImage = nullptr;
        platform::Image* filledImage = nullptr;
    };

    // Sprite keys.
    std::string baseSprite, baseActiveSprite, baseStartSprite;
    std::string filledSprite, filledActiveSprite, filledStartSprite, filledActiveStartSprite;
    platform::RectTransform* baseContainer = nullptr;
    platform::RectTransform* filledContainer = nullptr;  // clips the filled layer
    platform::Vector2 sizeElement{40, 40};
    platform::RectTransform* rectTransform = nullptr;
    platform::RectTransform* handleTransform = nullptr;

    void Initialize(float pointCount);
    // Canvas units of filled height; a negative value counts as 0.
    float Value() const;
    void SetValue(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    // An index past the last point is ignored.
    void SetActive(int index);

    int ActiveIndex() const { return activeIndex_; }
    const std::vector<UIRoadSliderData>& Points() const { return roadSliderData_; }

  private:
    float OwnHeight() const;

    int activeIndex_ = 0;
    std::vector<UIRoadSliderData> roadSliderData_;
};

}  // namespace hw::ui
