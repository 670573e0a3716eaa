#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"

namespace hw::core {

class ABaseTween;

// Drives a set of simple tweens from one progress value: each record plays over its own stretch
// (delay, duration) of the controller's timeline, and its start is announced once per run.
class ATweenController : public platform::Component {
  public:
    struct TweenData {
        ABaseTween* tween = nullptr;
        float duration = 1;
        float delay = 0;
    };
    // Called once per record, with its index, when the timeline passes its delay.
    using TweenCallback = std::function<void(int index)>;

    ATweenController() = default;
    ~ATweenController() override;

    // Authored.
    std::vector<TweenData> tweensData;
    float progress = 1;
    float totalDuration = 1;
    std::vector<bool> tweensStatus;

    // Runs the timeline from 0 to 1 (the curve argument is not used).
    void Simulate(std::function<void()> callback, TweenCallback tweenCallback,
                  const platform::AnimationCurve* curve = nullptr);
    void SimulateReverse(std::function<void()> callback, TweenCallback tweenCallback);
    // Gives every record's tween this curve.
    void SetCurve(const platform::AnimationCurve& curve);

  private:
    void Run(float from, float to, std::function<void()> callback, TweenCallback tweenCallback);
    void Apply();
    void Announce();

    TweenCallback tweenCallback_;
};

}  // namespace hw::core
