#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Transform;
}

namespace hw::core {

// Tappable scenery that swings about an axis and slowly comes to rest; a tail can swing a little further.
class PendulumController : public platform::Component {
  public:
    static constexpr float kRestThreshold = 0.01f;
    static constexpr float kMaxPush = 80.0f;

    // Authored values.
    platform::Vector3 direction{0, 0, 1};  // the swing axis, scaled by the angle
    float speed = 2;                       // radians of swing phase per second
    float damping = 0.2f;                  // per second
    platform::Transform* tail = nullptr;
    float tailFlexibility = 0.1f;
    float delay = 0;
    bool autoStart = false;
    float impulseForce = 50;
    float repeatInterval = 10;

    void Impulse() { ApplyImpulse(impulseForce); }
    // A hit position makes pushes on opposite sides swing opposite ways.
    void ApplyImpulse(float force, std::optional<platform::Vector3> hit = std::nullopt);

    float Amplitude() const { return amplitude_; }
    float PendingImpulse() const { return impulseForce_; }
    bool IsResting() const { return isResting_; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Step(float deltaTime);
    void FeedImpulse(float deltaTime);

    float amplitude_ = 0;
    float impulseForce_ = 0;
    bool isResting_ = true;
    float timer_ = 0;
    platform::Disposable autoPush_;
};

}  // namespace hw::core
