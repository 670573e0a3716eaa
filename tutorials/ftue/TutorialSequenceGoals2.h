#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "tutorials/ftue/FtueGuidedStep.h"

namespace hw::tutorials {

// After the second event the hand points at the story goal again until it is pressed.
class TutorialSequenceGoals2 final : public FtueGuidedStep {
  public:
    using Inject = platform::Deps<platform::IObjectResolver>;
    explicit TutorialSequenceGoals2(std::shared_ptr<platform::IObjectResolver> scene = nullptr);

  protected:
    void Play() override;
};

}  // namespace hw::tutorials
