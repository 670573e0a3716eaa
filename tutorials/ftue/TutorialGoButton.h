#pragma once

#include "tutorials/ftue/ImmediateFtueStep.h"

namespace hw::tutorials {

// A step of the first-time sequence; completes at once until its guidance exists.
class TutorialGoButton final : public ImmediateFtueStep {
  public:
    bool IsGoButtonStep() const override { return true; }
};

}  // namespace hw::tutorials
