#pragma once

#include <memory>

#include "platform/engine/Math.h"

namespace hw::platform {
class Graphic;
class Sequence;
class Transform;
}  // namespace hw::platform

namespace hw::core {

// The bounce of a timer that cannot be acted on now: it grows to kGrowScale while a graphic blinks to a
// colour and back twice, then shrinks to where it rests.
class ScaleBlinkFeedback {
  public:
    static constexpr float kGrowScale = 1.2f;
    static constexpr float kScaleSeconds = 0.2f;
    static constexpr float kBlinkSeconds = 0.1f;
    static constexpr int kBlinkLegs = 4;

    // Puts the rest look on at once and plays from it; the sequence dies with toScale. toBlink may be null
    // (only the scale moves).
    static std::shared_ptr<platform::Sequence> Play(platform::Transform& toScale, platform::Graphic* toBlink,
                                                    platform::Vector3 restScale, platform::Color restColor,
                                                    platform::Color blinkColor);
};

}  // namespace hw::core
