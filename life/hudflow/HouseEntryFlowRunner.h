#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Inject.h"

namespace hw::life {

class IHouseEntryStep;

// Runs the entry steps one after another in registration order, skipping those that cannot run.
class HouseEntryFlowRunner {
  public:
    using Steps = std::vector<std::shared_ptr<IHouseEntryStep>>;
    using Inject = platform::Deps<Steps>;
    explicit HouseEntryFlowRunner(Steps steps);
    ~HouseEntryFlowRunner();
    HouseEntryFlowRunner(const HouseEntryFlowRunner&) = delete;
    HouseEntryFlowRunner& operator=(const HouseEntryFlowRunner&) = delete;

    // onComplete runs after the last step, or at once when no step can run.
    void Run(std::function<void()> onComplete);

  private:
    void RunFrom(std::size_t index);

    Steps steps_;
    std::function<void()> onComplete_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life
