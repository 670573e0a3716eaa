#pragma once

#include <memory>

#include "life/hudflow/IRoomsBuildingUnlocker.h"
#include "platform/runtime/Inject.h"

namespace hw::house {
class HousesContainer;
}

namespace hw::game {

// The first-time room step's way to the purchase flow: opens room buying in the house on show.
class CurrentHouseRoomsBuilding final : public life::IRoomsBuildingUnlocker {
  public:
    using Inject = platform::Deps<house::HousesContainer>;
    explicit CurrentHouseRoomsBuilding(std::shared_ptr<house::HousesContainer> houses);

    // Logged and skipped without a house: the step's saved progress opens buying on the next load.
    void UnlockRoomsBuilding() override;

  private:
    std::shared_ptr<house::HousesContainer> houses_;
};

}  // namespace hw::game
