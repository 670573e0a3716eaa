#pragma once

#include <memory>

#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::farm {

class FarmPeopleSpawner;
class FarmPersonClickHandler;
class FarmPlotsService;
class IFarmIdlePointsProvider;

// The farm's start: the household member spawned, given a brain that starts on the next frame, and
// outlined as the one taps move.
class FarmPeopleEntryPoint final : public platform::IInitializable {
  public:
    using Inject =
        platform::Deps<FarmPeopleSpawner, IFarmIdlePointsProvider, FarmPlotsService, FarmPersonClickHandler>;
    FarmPeopleEntryPoint(std::shared_ptr<FarmPeopleSpawner> spawner,
                         std::shared_ptr<IFarmIdlePointsProvider> idlePoints,
                         std::shared_ptr<FarmPlotsService> plots,
                         std::shared_ptr<FarmPersonClickHandler> taps)
        : spawner_(std::move(spawner)),
          idlePoints_(std::move(idlePoints)),
          plots_(std::move(plots)),
          taps_(std::move(taps)) {}

    void Initialize() override;

  private:
    std::shared_ptr<FarmPeopleSpawner> spawner_;
    std::shared_ptr<IFarmIdlePointsProvider> idlePoints_;
    std::shared_ptr<FarmPlotsService> plots_;
    std::shared_ptr<FarmPersonClickHandler> taps_;
};

}  // namespace hw::farm
