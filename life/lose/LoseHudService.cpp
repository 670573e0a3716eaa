/*
 * Mirrors the watched lose reason into a ready flag and passes a run on to the lose execution.
 */
#include "life/lose/LoseHudService.h"

#include "life/lose/LoseConditionService.h"
#include "life/lose/LoseExecutionService.h"

namespace hw::life {

LoseHudService::LoseHudService(std::shared_ptr<LoseConditionService> loseCondition,
                               std::shared_ptr<LoseExecutionService> loseExecution)
    : loseCondition_(std::move(loseCondition)), loseExecution_(std::move(loseExecution)) {}

LoseHudService::~LoseHudService() {
    // The subscription's lambda holds this, so it has to end before the object does.
    Dispose();
}

void LoseHudService::Initialize() {
    // Dropping the old subscription first lets Initialize run again without a second listener on
    // the reason.
    subscriptions_.Clear();
    if (!loseCondition_) return;
    subscriptions_.Add(loseCondition_->LoseReason().Subscribe(
        [this](const LoseReasonType& reason) { isReady_.SetValue(reason != LoseReasonType::None); }));
}

void LoseHudService::Run(std::function<void()> onComplete) {
    LoseExecutionService::ExecutePendingLose(loseCondition_.get(), loseExecution_.get(),
                                             std::move(onComplete));
}

void LoseHudService::Dispose() {
    subscriptions_.Clear();
}

}  // namespace hw::life
