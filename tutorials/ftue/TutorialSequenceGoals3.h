#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "tutorials/ftue/FtueGuidedStep.h"

namespace hw::tutorials {

// Once a job is found the hand points at the story goal once more until it is pressed.
class TutorialSequenceGoals3 final : public FtueGuidedStep {
  public:
    using Inject = platform::Deps<platform::IObjectResolver>;
    explicit TutorialSequenceGoals3(std::shared_ptr<platform::IObjectResolver> scene = nullptr);

  protected:
    void Play() override;
};

}  // namespace hw::tutorials
