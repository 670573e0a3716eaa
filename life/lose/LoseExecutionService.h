#pragma once

#include "life/lose/LoseReasonType.h"

namespace hw::life {

// Ends the game for a lose reason. Until the lose handling is built there is no lose to execute.
class LoseExecutionService {
  public:
    virtual ~LoseExecutionService() = default;
    virtual void ExecuteLose(LoseReasonType /*reason*/) {}
};

}  // namespace hw::life
