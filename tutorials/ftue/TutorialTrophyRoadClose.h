#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "tutorials/ftue/FtueGuidedStep.h"

namespace hw::tutorials {

// The focus window over the trophy road's close button: only it takes a tap. After the close the
// camera goes back to the house's tutorial point (its FtueHouseView).
class TutorialTrophyRoadClose final : public FtueGuidedStep {
  public:
    using Inject = platform::Deps<platform::IObjectResolver>;
    explicit TutorialTrophyRoadClose(std::shared_ptr<platform::IObjectResolver> scene = nullptr);

  protected:
    void Play() override;
};

}  // namespace hw::tutorials
