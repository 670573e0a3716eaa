#pragma once

namespace hw::shop {

// A HUD offer button's controller, started once by the HUD offers' entry point of the scene, in the
// order the controllers were registered.
class IInitializableHudOffer {
  public:
    virtual ~IInitializableHudOffer() = default;
    virtual void Initialize() = 0;
};

}  // namespace hw::shop
