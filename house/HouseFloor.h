#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace hw::platform {
class BoxCollider;
}

namespace hw::house {

// The floor of a house: one flat collider per room that world taps hit, and, while the house is in the
// scene, the walkable area people move on.
class HouseFloor : public platform::Component {
  public:
    static constexpr float kThickness = 0.1f;

    // Authored: the rooms' floor boxes.
    std::vector<platform::BoxCollider*> roomFloors;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool isWalkableSet_ = false;
};

}  // namespace hw::house
