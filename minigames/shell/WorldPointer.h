#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class Collider;
}

namespace hw::minigames {

// A press on an object's collider, as the engine reports it to that object.
class IWorldPressHandler {
  public:
    virtual ~IWorldPressHandler() = default;
    virtual void OnWorldPress() = 0;
};
// A press and release over the same collider.
class IWorldClickHandler {
  public:
    virtual ~IWorldClickHandler() = default;
    virtual void OnWorldClick() = 0;
};

// Turns the primary pointer into presses and clicks on the world's colliders through the main camera,
// sent to the components of the collider's own object. A pointer over the interface (a button, the
// input blocker of a finished game) reaches nothing here.
class WorldPointer final : public platform::Component {
  protected:
    void Update() override;

  private:
    platform::Collider* Hit() const;
    platform::WeakRef<platform::Collider> pressed_;
};

}  // namespace hw::minigames
