#pragma once

#include <optional>
#include <string_view>

namespace hw::platform {

// Easing functions by name. Every ease maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
// How far the Back eases swing past their ends unless a tween says otherwise.
inline constexpr float kBackOvershoot = 1.70158f;

// The eased value of t (clamped to 0..1). overshoot only matters to the Back eases.
float Evaluate(Ease ease, float t, float overshoot = kBackOvershoot);

std::string_view EaseName(Ease ease);
// "OutBack" -> Ease::OutBack; an unknown name gives nothing.
std::optional<Ease> EaseFromName(std::string_view name);

// The ease a new tween gets when none is set; the game may change it at start-up.
Ease DefaultEase();
void SetDefaultEase(Ease ease);

}  // namespace hw::platform
