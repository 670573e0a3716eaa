/*
 * Moves through Perlin noise as game time passes, turns two samples into a strength and a
 * direction, and publishes both to the shaders as one global vector with the strength in its last
 * component.
 */
#include "core/utils/WindController.h"

#include <cmath>

#include "platform/engine/Material.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Random.h"

namespace hw::core {

void WindController::Start() {
    seed = platform::Random::Range(0.0f, 100.0f);
}

void WindController::Update() {
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    const double time = loop ? loop->Time() : 0.0;
    const float t = static_cast<float>(time * changeSpeed + seed);
    currentStrength = platform::Mathf::PerlinNoise(t * 0.5f, 0) * maxStrength;
    // Strength samples along the first noise axis at half speed and direction along the second, so
    // they do not change in step. A sample of 0.25 is a quarter turn: wind along +Z.
    const float angle = platform::Mathf::PerlinNoise(0, t) * 2 * platform::Mathf::PI;
    currentDir = {std::cos(angle), 0, std::sin(angle)};
    platform::Shader::SetGlobalVector(kWindProperty, {currentDir.x, 0, currentDir.z, currentStrength});
}

}  // namespace hw::core
