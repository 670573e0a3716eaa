#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::core {

// Spins its object at a steady rate per axis.
class Rotator : public platform::Component {
  public:
    // Authored: degrees per second about each axis.
    platform::Vector3 speed;

  protected:
    void Update() override;

  private:
    platform::Vector3 angles_;
};

}  // namespace hw::core
