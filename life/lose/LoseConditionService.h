#pragma once

#include "life/lose/LoseReasonType.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::life {

// The lose watch of a house visit. Until the lose rules are built, no lose reason is ever found.
class LoseConditionService {
  public:
    void Setup() {}
    platform::ReadOnlyReactiveProperty<LoseReasonType> LoseReason() const { return loseReason_.AsReadOnly(); }

  protected:
    platform::ReactiveProperty<LoseReasonType> loseReason_{LoseReasonType::None};
};

}  // namespace hw::life
