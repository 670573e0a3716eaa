#pragma once

#include "people/person/BaseLiveAction.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"

namespace hw::people {

// The walk the player orders (a tap on the floor): to the move point, ending when the person stands there.
class SelectedPersonMoveAction : public BaseLiveAction {
  public:
    // Keeps the move point in house space, under the person's parent, so it does not walk along.
    void PlaceMovePoint(Person& person);
    void SetMovePosition(platform::Vector3 position, platform::Quaternion rotation);

  protected:
    void StartAction() override;
    // The point lives outside the person once placed, so it goes with the person explicitly.
    void OnDestroy() override;

  private:
    platform::WeakRef<platform::Transform> placedMovePoint_;
};

}  // namespace hw::people
