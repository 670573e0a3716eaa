/*
 * Places menu elements on an ellipse. ApplyLayout walks the elements and asks the static Position
 * for each spot, which depends only on the settings, the index and the count. The settings are
 * copied in at construction and stay the same afterwards.
 */
#include "ui/views/RadialSegmentButtonLayout.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/Transform.h"

namespace hw::ui {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

}  // namespace

RadialSegmentButtonLayout::RadialSegmentButtonLayout(std::optional<RadialSegmentLayoutSettings> settings) {
    if (!settings) throw std::invalid_argument("settings");
    settings_ = *settings;
}

platform::Vector2 RadialSegmentButtonLayout::Position(const RadialSegmentLayoutSettings& settings, int index,
                                                      int count) {
    const bool odd = count % 2 != 0;
    // The lone button ignores viewsDensityMultiplier, unlike the paired ones.
    if (odd && index == 0) return {0, settings.radiusY * 0.5f};
    const int pairs = odd ? (count - 1) / 2 : count / 2;
    const float step = static_cast<float>(settings.sideSegmentBounds.y - settings.sideSegmentBounds.x) /
                       static_cast<float>(pairs + 1);
    // The side counter: the lone top button does not count.
    const int side = odd ? index - 1 : index;
    // With the default settings and count 4 there are 2 pairs and a step of 120 / 3 = 40 degrees,
    // so indices 0 and 1 get bound 70 and land at 160 and 20 degrees, about (-235, 68) and (235,
    // 68).
    const float bound =
        static_cast<float>(settings.sideSegmentBounds.x) + step * static_cast<float>(1 + side / 2);
    const float angle = (side % 2 == 0 ? 90 + bound : 90 - bound) * kDegreesToRadians;
    return {std::cos(angle) * settings.radiusX,
            std::sin(angle) * settings.radiusY * settings.viewsDensityMultiplier};
}

void RadialSegmentButtonLayout::ApplyLayout(const std::vector<platform::Transform*>& elements, int count) {
    if (elements.empty() || count == 0) return;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // A null element still uses up its index, so its slot stays empty.
        if (platform::Transform* element = elements[i]) {
            const platform::Vector2 at = Position(settings_, static_cast<int>(i), count);
            element->SetLocalPosition({at.x, at.y, 0});
        }
    }
}

}  // namespace hw::ui
