#pragma once

#include "people/person/BaseLiveAction.h"
#include "platform/engine/Math.h"

namespace hw::people {

// The walk the player orders (a tap on the floor): to the move point, ending when the person stands there.
class SelectedPersonMoveAction : public BaseLiveAction {
  public:
    // Keeps the move point in house space, under the person's parent, so it does not walk along.
    void PlaceMovePoint(Person& person);
    void SetMovePosition(platform::Vector3 position, platform::Quaternion rotation);

  protected:
    void StartAction() override;
};

}  // namespace hw::people
