#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/loading/ILoadingStep.h"
#include "platform/runtime/Task.h"

namespace hw::game {

// Brings the current house's assets in when the house scene is entered without the loading scene (the
// mini-game scene's exit loads it directly): the same steps the loading scene runs, without their
// minimum durations. Nothing to do when the loading scene has just run them.
class HouseAssetsPreparation {
  public:
    using Steps = std::function<std::vector<std::shared_ptr<core::ILoadingStep>>(int houseIndex)>;
    explicit HouseAssetsPreparation(Steps steps) : steps_(std::move(steps)) {}

    platform::Task<> EnsureLoaded();

  private:
    Steps steps_;
};

}  // namespace hw::game
