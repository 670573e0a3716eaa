/*
 * Computes blended colours, contrast between colours and a repeatable colour for a name. Luminance
 * and contrast work on linearised channels, while blending works on the stored values directly.
 */
#include "platform/render/Colors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace hw::platform::Colors {
namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

// The base's own alpha is ignored. White at alpha 0.25 over black gives 0.25 in each channel.
Color Over(Color top, Color base) {
    float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + base.r * (1 - a), top.g * a + base.g * (1 - a), top.b * a + base.b * (1 - a), 1.0f};
}

float Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

// The order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21.
float ContrastRatio(Color a, Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color FromName(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    // The cast keeps bytes above 127 from hashing differently where char is signed.
    for (char ch : name) hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
    // A hue around the wheel at a soft saturation and a light value.
    float h = static_cast<float>(hash % 360u) / 60.0f;
    constexpr float s = 0.45f, v = 0.88f;
    // Hue 200 gives h = 3.33, c = 0.396, x = 0.264 and m = 0.484, so case 3 returns about (0.484,
    // 0.748, 0.88).
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

}  // namespace hw::platform::Colors
