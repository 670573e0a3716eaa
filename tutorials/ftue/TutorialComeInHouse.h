#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "tutorials/ftue/FtueGuidedStep.h"

namespace hw::tutorials {

// The family enters the house: the camera goes to the house's tutorial point (its FtueHouseView) and the
// step waits for a tap anywhere.
class TutorialComeInHouse final : public FtueGuidedStep {
  public:
    using Inject = platform::Deps<platform::IObjectResolver>;
    explicit TutorialComeInHouse(std::shared_ptr<platform::IObjectResolver> scene = nullptr);

  protected:
    void Play() override;
};

}  // namespace hw::tutorials
