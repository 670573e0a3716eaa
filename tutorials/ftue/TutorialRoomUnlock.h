#pragma once

#include <functional>
#include <memory>

#include "life/hudflow/IFtueStep.h"
#include "platform/runtime/Inject.h"

namespace hw::life {
class IRoomsBuildingUnlocker;
}

namespace hw::tutorials {

// The step of the first-time sequence that opens room buying. Its guidance does not exist yet, so it opens
// buying and completes at once: past it the house sells its rooms.
class TutorialRoomUnlock final : public life::IFtueStep {
  public:
    using Inject = platform::Deps<life::IRoomsBuildingUnlocker>;
    explicit TutorialRoomUnlock(std::shared_ptr<life::IRoomsBuildingUnlocker> roomsBuilding);

    void Activate(std::function<void()> callback) override;

  private:
    std::shared_ptr<life::IRoomsBuildingUnlocker> roomsBuilding_;
};

}  // namespace hw::tutorials
