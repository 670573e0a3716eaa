#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Sequence;
class Transform;
}  // namespace hw::platform

namespace hw::core {

// Makes the children of its object fly in from an offset and grow from a start scale one after another
// (and leave the same way in reverse), either played over time or set to any point of the cascade.
class AppearTweenController : public platform::Component {
  public:
    struct TweenData {
        platform::Transform* target = nullptr;
        float delay = 0;  // seconds after the play's start
        bool enableMovement = true;
        platform::Vector3 originalPosition;  // the rest pose, captured when the item is made
        bool enableScaling = true;
        platform::Vector3 originalScale{1, 1, 1};

        static std::shared_ptr<TweenData> Capture(platform::Transform& target, float delay);
    };
    using OnItemTween = std::function<void(platform::Vector3 worldPosition)>;

    AppearTweenController() = default;
    ~AppearTweenController() override;

    // Authored; an empty list is filled from the children on first use. A null item is skipped with an
    // error.
    std::vector<std::shared_ptr<TweenData>> tweenData;
    float interval = 0.1f;
    float duration = 0.3f;
    platform::Vector3 startOffset;
    platform::AnimationCurve moveCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    platform::Vector3 startScale;
    platform::AnimationCurve scaleCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);

    float Duration() const { return duration; }
    const std::vector<std::shared_ptr<TweenData>>& GetTweenData();
    int GetTweenDataCount();

    void SetupSettings(float newInterval, float newDuration, platform::Vector3 newStartOffset,
                       platform::AnimationCurve newMoveCurve, platform::Vector3 newStartScale,
                       platform::AnimationCurve newScaleCurve, bool fillTweenData);
    void SetupSettings(float newInterval, float newDuration);

    // Stops a running play without its callbacks; those and onComplete all run when this play ends.
    void PlayTween(std::function<void()> onComplete = nullptr, OnItemTween onItemTween = nullptr,
                   bool isReverse = false, float delay = 0);
    void PlayReverse(std::function<void()> onComplete = nullptr, OnItemTween onItemTween = nullptr) {
        PlayTween(std::move(onComplete), std::move(onItemTween), true, 0);
    }
    // Sets every item to the point t of the cascade, 0 hidden, 1 shown; the curves are clamped here.
    void SetProgress(float t);

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void FillIfEmpty();
    void Stop();

    std::vector<std::function<void()>> onComplete_;
    std::shared_ptr<platform::Sequence> play_;
};

}  // namespace hw::core
