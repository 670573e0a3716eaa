#pragma once

#include "people/person/BaseLiveAction.h"

namespace hw::people {

// The walk the player orders: to a spot, ending when the person stands there.
class SelectedPersonMoveAction : public BaseLiveAction {
  public:
    void SetMovePosition(platform::Vector3 position, platform::Quaternion rotation) {
        position_ = position;
        rotation_ = rotation;
    }
    platform::Vector3 MovePosition() const { return position_; }
    platform::Quaternion MoveRotation() const { return rotation_; }

    bool TryGetMovePose(platform::Vector3& position, platform::Quaternion& rotation) const override {
        position = position_;
        rotation = rotation_;
        return true;
    }

  private:
    platform::Vector3 position_;
    platform::Quaternion rotation_ = platform::Quaternion::Identity();
};

}  // namespace hw::people
