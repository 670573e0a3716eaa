#pragma once

namespace hw::core {

// Switches the shared HUD between the house set and the farm set of views.
class IGameScreenHudOrchestrator {
  public:
    virtual ~IGameScreenHudOrchestrator() = default;
    virtual void ApplyHouseLocationHud(bool immediately) = 0;
};

}  // namespace hw::core
