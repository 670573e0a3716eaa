#pragma once

#include "tutorials/ftue/ImmediateFtueStep.h"

namespace hw::tutorials {

// A step of the first-time sequence; completes at once until its guidance exists.
class TutorialSequenceGoals3 final : public ImmediateFtueStep {};

}  // namespace hw::tutorials
