#pragma once

#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"
#include "ui/views/IButtonLayoutStrategy.h"

namespace hw::ui {

// The ellipse a radial menu lays its buttons on (screen units), and the arc its pairs open over.
struct RadialSegmentLayoutSettings {
    float viewsDensityMultiplier = 0.5f;  // squeezes the ellipse vertically
    float radiusX = 250;
    float radiusY = 400;
    // The arc of the pairs, in degrees from the top on either side (x the least, y the most): the first
    // pair sits one step beyond x, the last one step short of y.
    platform::Vector2Int sideSegmentBounds{30, 150};
};
HW_JSON_RECORD(RadialSegmentLayoutSettings, viewsDensityMultiplier, radiusX, radiusY, sideSegmentBounds)

// Lays a menu's buttons out in pairs that open symmetrically from the top of an ellipse, the first of
// each pair on the left, each pair a step further down; an odd count puts the first button alone at the
// top, half way up.
class RadialSegmentButtonLayout final : public IButtonLayoutStrategy {
  public:
    // Settings are required: an empty one throws std::invalid_argument naming "settings".
    explicit RadialSegmentButtonLayout(std::optional<RadialSegmentLayoutSettings> settings);

    // Every element is placed, also those beyond count; count decides the odd case and the step.
    void ApplyLayout(const std::vector<platform::Transform*>& elements, int count) override;
    // The local position of element index of count.
    static platform::Vector2 Position(const RadialSegmentLayoutSettings& settings, int index, int count);

  private:
    RadialSegmentLayoutSettings settings_;
};

}  // namespace hw::ui
