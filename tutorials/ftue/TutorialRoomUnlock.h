#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Inject.h"
#include "tutorials/ftue/FtueGuidedStep.h"

namespace hw::life {
class IRoomsBuildingUnlocker;
}

namespace hw::tutorials {

// The step that opens room buying: past it the house sells its rooms. The hand then points at the ground
// button of the room on sale until the player taps it (or for a while, when the player cannot buy yet).
class TutorialRoomUnlock final : public FtueGuidedStep {
  public:
    static constexpr double kPointSeconds = 30.0;

    using Inject = platform::Deps<life::IRoomsBuildingUnlocker, platform::IObjectResolver>;
    explicit TutorialRoomUnlock(std::shared_ptr<life::IRoomsBuildingUnlocker> roomsBuilding,
                                std::shared_ptr<platform::IObjectResolver> scene = nullptr);

  protected:
    void Play() override;

  private:
    std::shared_ptr<life::IRoomsBuildingUnlocker> roomsBuilding_;
};

}  // namespace hw::tutorials
