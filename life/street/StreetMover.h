#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace hw::life {

class StreetPath;

// One trip along a street path at a speed: placed at its start facing along it, it moves after a delay
// and turns smoothly toward where it goes; at the end it hands itself back (to its pool).
class StreetMover : public platform::Component {
  public:
    // Authored: units a second.
    float speed = 3;

    void SetReturnToPool(std::function<void()> returnToPool) { returnToPool_ = std::move(returnToPool); }
    // Stops a trip under way and starts this one.
    void MoveTo(StreetPath& path, float delay);
    bool IsMoving() const { return moving_; }

  protected:
    // How fast the facing follows the way (a share of the turn a second).
    virtual float TurnRate() const { return 10; }
    // The trip has been laid out (duration known) / the movement starts / the trip ended.
    virtual void OnTripPlanned(float /*duration*/) {}
    virtual void OnMovementStarted() {}
    virtual void OnTripEnded() {}
    // A trip whose duration is not a number ends at once (the cars check it).
    virtual bool ChecksLength() const { return false; }

    void Update() override;
    void OnDestroy() override;

  private:
    void End();

    platform::WeakRef<StreetPath> path_;
    std::function<void()> returnToPool_;
    float delay_ = 0;
    float elapsed_ = 0;
    float duration_ = 0;
    bool moving_ = false;
    bool started_ = false;
};

}  // namespace hw::life
