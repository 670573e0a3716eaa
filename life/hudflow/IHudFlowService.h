#pragma once

#include <functional>

#include "life/hudflow/HudFlowPriority.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::life {

// A service that takes the house screen on its own initiative, one at a time (HudFlowRunner).
class IHudFlowService {
  public:
    virtual ~IHudFlowService() = default;

    // Constant for a service.
    virtual HudFlowPriority Priority() const = 0;
    // True while the service wants to run; owned by the service, only read by the runner.
    virtual platform::ReadOnlyReactiveProperty<bool> IsReady() const = 0;
    // Starts the work; onComplete is called exactly once when it is done, possibly before Run returns.
    virtual void Run(std::function<void()> onComplete) = 0;
    // Called once by the runner before it observes anything.
    virtual void Initialize() = 0;
};

}  // namespace hw::life
