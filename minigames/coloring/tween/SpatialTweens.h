#pragma once

#include "minigames/coloring/tween/TweenBase.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::minigames::coloring {

// World position (local off), else the anchored position of a UI rect, else the local position.
class PositionTween final : public TweenBase {
  public:
    platform::Vector3 from, to;
    bool local = true;
    platform::RectTransform* rectTransform = nullptr;

    // from = where it stands now (anchored position of a rect, else local position), whatever `local` says.
    void FromCurrentPosition();
    platform::Vector3 Value() const { return value_; }

  protected:
    void OnReset() override { Apply(from); }
    void OnInitialized() override;
    void AtProgress(float value, PlaybackDirection direction) override;

  private:
    void Apply(platform::Vector3 position);
    platform::Vector3 value_;
};

// Local Euler angles. Playing forward between angles either side of 0 goes through 0 by moving one end
// 360 degrees, and the change stays in the fields.
class RotationTween final : public TweenBase {
  public:
    platform::Vector3 from, to;
    void PlayForward(bool resetValue) override;
    platform::Vector3 Value() const { return value_; }

  protected:
    void OnReset() override { Apply(from); }
    void OnInitialized() override {}
    void AtProgress(float value, PlaybackDirection direction) override;

  private:
    void Apply(platform::Vector3 euler);
    platform::Vector3 value_;
};

// Local scale; the curve is used unclamped, so a scale may overshoot.
class ScaleTween final : public TweenBase {
  public:
    platform::Vector3 from = platform::Vector3::One(), to = platform::Vector3::One();
    platform::Vector3 Value() const { return value_; }

  protected:
    void OnReset() override { Apply(from); }
    void OnInitialized() override {}
    void AtProgress(float value, PlaybackDirection direction) override;

  private:
    void Apply(platform::Vector3 scale);
    platform::Vector3 value_;
};

// The size of a UI rect.
class SizeTween final : public TweenBase {
  public:
    platform::Vector2 from, to;
    platform::RectTransform* rectTransform = nullptr;
    platform::Vector2 Value() const { return value_; }

  protected:
    void OnReset() override { Apply(from); }
    void OnInitialized() override;
    void AtProgress(float value, PlaybackDirection direction) override;

  private:
    void Apply(platform::Vector2 size);
    platform::Vector2 value_;
};

}  // namespace hw::minigames::coloring
