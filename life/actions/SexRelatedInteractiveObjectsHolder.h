#pragma once

#include "life/actions/InteractiveObjectsHolder.h"

namespace hw::life {

// The holder of a place for two: its spots named "Left" and "Right", given in that order.
class SexRelatedInteractiveObjectsHolder : public InteractiveObjectsHolder {
  public:
    static constexpr const char* kLeft = "Left";
    static constexpr const char* kRight = "Right";

    std::vector<house::InteractiveObject*> FakeInteractiveObjects() const override;

  protected:
    InteractiveObjectsHolder& AddSameKind(platform::GameObject& object) const override;
};

}  // namespace hw::life
