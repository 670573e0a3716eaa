#pragma once

#include <functional>

#include "platform/runtime/ReactiveProperty.h"

namespace hw::life {

// A feature tutorial of the house: it watches its own conditions and raises IsReady when it is due; the
// feature-tutorial HUD service runs it and lowers the flag after it ran.
class IHouseFlowTutorial {
  public:
    virtual ~IHouseFlowTutorial() = default;

    virtual platform::ReactiveProperty<bool>& IsReady() = 0;
    // Shows the tutorial; callback is called once when it is over.
    virtual void Run(std::function<void()> callback) = 0;
    // Starts watching the conditions that make the tutorial due.
    virtual void SetupCheckReadiness() = 0;
};

}  // namespace hw::life
