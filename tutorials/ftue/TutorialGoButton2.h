#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "tutorials/ftue/FtueGuidedStep.h"

namespace hw::tutorials {

// The hand points at the event button for the second event until it is pressed.
class TutorialGoButton2 final : public FtueGuidedStep {
  public:
    using Inject = platform::Deps<platform::IObjectResolver>;
    explicit TutorialGoButton2(std::shared_ptr<platform::IObjectResolver> scene = nullptr);

  protected:
    void Play() override;
};

}  // namespace hw::tutorials
