#pragma once

#include "tutorials/ftue/ImmediateFtueStep.h"

namespace hw::tutorials {

// A step of the first-time sequence; completes at once until its guidance exists.
class TutorialComeInHouse final : public ImmediateFtueStep {};

}  // namespace hw::tutorials
