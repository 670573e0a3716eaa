#pragma once

#include <memory>

#include "platform/engine/Ease.h"

namespace hw::platform {
class Image;
class Sequence;
}  // namespace hw::platform

namespace hw::ui {

// The knob of a two-state switch: the icon of the new state slides along its track (the parent rectangle
// of `iconOn`) to its end, `padding` from the edge, while the other icon fades out where it is.
struct ToggleKnob {
    platform::Image* iconOn = nullptr;
    platform::Image* iconOff = nullptr;
    int padding = 0;
    float transitionDuration = 0.3f;
    platform::Ease transitionEase = platform::Ease::OutQuad;

    // False, doing nothing, when an icon is missing or the track is not a UI rectangle. Animated, the
    // sequence runs on `target` (killed first) and is returned so the caller can join its own tweens.
    bool Play(const void* target, bool isOn, bool immediately,
              std::shared_ptr<platform::Sequence>& sequence) const;
};

}  // namespace hw::ui
