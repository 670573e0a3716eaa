#include "life/hudflow/LoseEntryStep.h"

#include "life/lose/LoseConditionService.h"
#include "life/lose/LoseExecutionService.h"

namespace hw::life {

LoseEntryStep::LoseEntryStep(std::shared_ptr<LoseConditionService> loseCondition,
                             std::shared_ptr<LoseExecutionService> loseExecution)
    : loseCondition_(std::move(loseCondition)), loseExecution_(std::move(loseExecution)) {}

bool LoseEntryStep::CanRun() const {
    return loseCondition_ && loseCondition_->LoseReason().Value() != LoseReasonType::None;
}

void LoseEntryStep::Run(std::function<void()> onComplete) {
    // The lose ends in a scene change and this visit goes no further, unless the bankruptcy event ends
    // with the balance recovered.
    LoseExecutionService::ExecutePendingLose(loseCondition_.get(), loseExecution_.get(),
                                             std::move(onComplete));
}

}  // namespace hw::life
