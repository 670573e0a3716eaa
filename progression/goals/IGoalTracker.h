#pragma once

#include "platform/runtime/Disposable.h"

namespace hw::progression {

// Turns happenings of other subsystems into goal progress. Started once the house and its people are
// loaded; disposed with the house scene.
class IGoalTracker : public platform::IDisposable {
  public:
    virtual void Initialize() = 0;
};

}  // namespace hw::progression
