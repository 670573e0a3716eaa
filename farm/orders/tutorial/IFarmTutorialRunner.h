#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "farm/orders/tutorial/FarmTutorialPersistence.h"

namespace hw::farm {

// Runs the first-visit farm tutorial from its saved phase and calls back once it has ended.
class IFarmTutorialRunner {
  public:
    virtual ~IFarmTutorialRunner() = default;
    virtual void Run(std::function<void()> onComplete) = 0;
};

// The runners the farm's container has: none, or the one tutorial.
using FarmTutorialRunners = std::vector<std::shared_ptr<IFarmTutorialRunner>>;

// Whether the farm plays as after its tutorial. A farm without a tutorial runner has nothing to teach, so
// it counts as done whatever phase is saved.
inline bool IsFarmTutorialDone(const FarmTutorialRunners& runners) {
    return runners.empty() || !runners.front() || FarmTutorialPersistence::IsCompleted();
}

}  // namespace hw::farm
