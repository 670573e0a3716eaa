#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {

// A piece of furniture the agents should walk around. Kept as data: the walkable rectangles of the
// house already leave furniture out, so obstacles do not carve the area.
class NavMeshObstacle : public Component {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; }
    bool carving() const { return carving_; }
    void SetCarving(bool carving) { carving_ = carving; }

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::One();
    bool carving_ = false;
};

}  // namespace hw::platform
