#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/NavMesh.h"

namespace hw::farm {

// The farm's ground: the field a tap to walk lands on, and the walkable area its people walk on, set while
// the farm scene runs.
class FarmGround : public platform::Component {
  public:
    std::vector<platform::NavMeshRect> walkable;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool isWalkableSet_ = false;
};

}  // namespace hw::farm
