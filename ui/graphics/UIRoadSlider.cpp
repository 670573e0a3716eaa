/*
 * Builds a column of point images in two containers and shows a value by resizing the filled one.
 * Initialize must run before a point can be active, since it creates the images that SetActive
 * changes. SetValue then sets the filled height, moves the handle and picks the active point from
 * the same number. The value is not stored separately: Value reads it back from the filled
 * container's height.
 */
#include "ui/graphics/UIRoadSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace hw::ui {

namespace {

platform::Image& MakePoint(platform::RectTransform& parent, int i, platform::Vector2 size,
                           const std::string& sprite) {
    platform::RectTransform& node = platform::UiFactory::CreateNode("Point_" + std::to_string(i), &parent);
    // Anchored to the parent's bottom centre, so point 2 with a height of 40 sits 80 units up.
    // Both layers use this placement, which keeps their points aligned.
    node.SetAnchors({0.5f, 0}, {0.5f, 0});
    node.SetSizeDelta(size);
    node.SetAnchoredPosition({0, static_cast<float>(i) * size.y});
    auto& image = node.gameObject().AddComponent<platform::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

void UIRoadSlider::Initialize(float pointCount) {
    for (const UIRoadSliderData& point : roadSliderData_) {
        if (point.baseImage) platform::GameObject::Destroy(&point.baseImage->gameObject());
        if (point.filledImage) platform::GameObject::Destroy(&point.filledImage->gameObject());
    }
    roadSliderData_.clear();
    // The new points all start with their inactive sprites; index 0 shows as active only after a
    // SetActive call.
    activeIndex_ = 0;
    if (!baseContainer || !filledContainer) return;
    // A fractional count still gets a point for its last part: 2.5 makes three points, while the
    // track's height below is 2.5 elements.
    for (int i = 0; static_cast<float>(i) < pointCount; ++i) {
        UIRoadSliderData point;
        point.baseImage = &MakePoint(*baseContainer, i, sizeElement, i == 0 ? baseStartSprite : baseSprite);
        point.filledImage =
            &MakePoint(*filledContainer, i, sizeElement, i == 0 ? filledStartSprite : filledSprite);
        roadSliderData_.push_back(point);
    }
    if (rectTransform)
        rectTransform->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical,
                                                 sizeElement.y * pointCount);
}

float UIRoadSlider::Value() const {
    return filledContainer ? filledContainer->rect().height : 0.0f;
}

void UIRoadSlider::SetValue(float value) {
    value = std::max(value, 0.0f);
    if (filledContainer)
        filledContainer->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, value);
    if (handleTransform) handleTransform->SetAnchoredPosition({0, value});
    // With elements 40 high, a value of 95 activates point 2. A value past the last point leaves
    // the active point as it was, and the check on the height avoids a division by zero.
    if (sizeElement.y > 0) SetActive(static_cast<int>(std::floor(value / sizeElement.y)));
}

float UIRoadSlider::OwnHeight() const {
    // Without a rect the height counts as 1, so normalised and plain values are the same.
    return rectTransform ? rectTransform->rect().height : 1.0f;
}

float UIRoadSlider::NormalizedValue() const {
    const float own = OwnHeight();
    return own != 0 ? Value() / own : 0.0f;
}

void UIRoadSlider::SetNormalizedValue(float value) {
    SetValue(value * OwnHeight());
}

void UIRoadSlider::SetActive(int index) {
    if (index < 0 || index >= static_cast<int>(roadSliderData_.size())) return;
    auto look = [this](int i, bool active) {
        const UIRoadSliderData& point = roadSliderData_[static_cast<std::size_t>(i)];
        // The base layer has no separate active sprite for the first point, unlike the filled
        // layer.
        if (point.baseImage)
            point.baseImage->SetSprite(active ? baseActiveSprite : (i == 0 ? baseStartSprite : baseSprite));
        if (point.filledImage)
            point.filledImage->SetSprite(active ? (i == 0 ? filledActiveStartSprite : filledActiveSprite)
                                                : (i == 0 ? filledStartSprite : filledSprite));
    };
    // The old point is reset before the new one is lit; in the other order, choosing the current
    // point again would leave it inactive.
    if (activeIndex_ < static_cast<int>(roadSliderData_.size())) look(activeIndex_, false);
    activeIndex_ = index;
    look(index, true);
}

}  // namespace hw::ui
