#pragma once

#include <memory>

#include "core/model/DayTimeType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Transform.h"

namespace hw::ui {

// The two-hand clock of the event button: the hands point at the period of the day, with a little
// random skew, and spin forward a full turn for every day that passes.
class DayClock : public platform::Component {
  public:
    // Scene values.
    platform::Transform* bigArrow = nullptr;
    platform::Transform* smallArrow = nullptr;
    float totalDuration = 1;
    platform::Ease rollEase = platform::Ease::OutCubic;
    float delayBetweenRolls = 0.05f;
    bool reverseDirection = false;
    float randomnessRange = 5;  // degrees

    static float GetAngleForTime(core::DayTimeType time);
    void SetTime(core::DayTimeType time);
    void RotateArrows(core::DayTimeType finalTime, int daysToSkip);

  protected:
    void OnDisable() override;

  private:
    void StopSpin();
    float RandomOffset() const;

    std::shared_ptr<platform::Sequence> rotationSequence_;
};

}  // namespace hw::ui
