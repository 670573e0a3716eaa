#pragma once

#include <string_view>

#include "platform/engine/Math.h"

namespace hw::platform::Colors {

// Component-wise product (a tint over a base colour).
constexpr Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
// top drawn over an opaque base with top's alpha; the result is opaque.
Color Over(Color top, Color base);
// Relative luminance of the colour's RGB (sRGB), 0..1.
float Luminance(Color c);
// Contrast ratio between two opaque colours, 1 to 21.
float ContrastRatio(Color a, Color b);
// A stable colour for a name: a pastel hue from its hash.
Color FromName(std::string_view name);

}  // namespace hw::platform::Colors
