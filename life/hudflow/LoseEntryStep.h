#pragma once

#include <memory>

#include "life/hudflow/IHouseEntryStep.h"
#include "platform/runtime/Inject.h"

namespace hw::life {

class LoseConditionService;
class LoseExecutionService;

// A lose found at entry is executed at once; the flow (and the HUD of this visit) never goes on.
class LoseEntryStep final : public IHouseEntryStep {
  public:
    using Inject = platform::Deps<LoseConditionService, LoseExecutionService>;
    LoseEntryStep(std::shared_ptr<LoseConditionService> loseCondition,
                  std::shared_ptr<LoseExecutionService> loseExecution);

    bool CanRun() const override;
    void Run(std::function<void()> onComplete) override;

  private:
    std::shared_ptr<LoseConditionService> loseCondition_;
    std::shared_ptr<LoseExecutionService> loseExecution_;
};

}  // namespace hw::life
