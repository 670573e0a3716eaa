/*
 * Chains the arrival steps through callbacks. RunStep passes over null steps and those that cannot
 * run, starts the first that can, and goes on from the next index once it reports its end. CanRun
 * is asked only when a step's turn comes, so it sees what earlier steps changed.
 */
#include "farm/orders/shell/entry/FarmEntryFlowRunner.h"

#include "farm/orders/shell/entry/FarmIntroCutsceneController.h"
#include "farm/orders/shell/entry/FarmIntroPersistence.h"

namespace hw::farm {

bool FarmFirstTimeCutsceneEntryStep::CanRun() const {
    return FarmIntroPersistence::IsFirstTimeFarm();
}

void FarmFirstTimeCutsceneEntryStep::Run(std::function<void()> onComplete) {
    // Marks the intro before calling on, so whatever follows already finds it completed.
    auto finish = [onComplete = std::move(onComplete)] {
        FarmIntroPersistence::MarkIntroCompleted();
        if (onComplete) onComplete();
    };
    if (!cutscene_) return finish();
    cutscene_->Play(std::move(finish));
}

void FarmEntryFlowRunner::RunStep(std::size_t index, std::function<void()> onComplete) {
    for (; index < steps_.size(); ++index) {
        const std::shared_ptr<IFarmEntryStep>& step = steps_[index];
        if (!step || !step->CanRun()) continue;
        // Captures this, so the runner must live until the last step calls back. If only steps 1
        // and 2 of 0 to 2 can run, 1 starts here and its callback resumes at 2.
        step->Run([this, index, onComplete = std::move(onComplete)]() mutable {
            RunStep(index + 1, std::move(onComplete));
        });
        return;
    }
    if (onComplete) onComplete();
}

}  // namespace hw::farm
