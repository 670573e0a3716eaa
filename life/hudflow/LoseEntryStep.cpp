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
    const LoseReasonType reason =
        loseCondition_ ? loseCondition_->LoseReason().Value() : LoseReasonType::None;
    if (reason == LoseReasonType::None || !loseExecution_) {
        if (onComplete) onComplete();
        return;
    }
    // The lose ends in a scene change; this visit goes no further.
    loseExecution_->ExecuteLose(reason);
}

}  // namespace hw::life
