#pragma once

#include "life/interaction/Published.h"

namespace hw::platform {
class GameObject;
}

namespace hw::life {

// The house's pets as the house taps see them (the people's folder keeps them): a tap that hits a pet is
// the pet's.
class IPetTaps : public Published<IPetTaps> {
  public:
    virtual ~IPetTaps() = default;
    // True when the hit object is a pet, which then handles the tap.
    virtual bool TryHandlePetClick(platform::GameObject& hitObject) = 0;
};

}  // namespace hw::life
