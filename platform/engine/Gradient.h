#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// A colour ramp over 0..1: colour and alpha are keyed separately and blended between keys (or held
// until the next key in Fixed mode). With no keys of a kind it is white / opaque.
class Gradient {
  public:
    enum class Mode { Blend, Fixed };

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             Mode mode = Mode::Blend);

    // {"colorKeys":[{"color":[r,g,b] or {"r","g","b"},"time"}], "alphaKeys":[{"alpha","time"}],
    // "mode":"Fixed"}
    static Gradient FromJson(const nlohmann::json& json);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    Mode mode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }

  private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    Mode mode_ = Mode::Blend;
};

}  // namespace hw::platform
