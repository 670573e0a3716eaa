/*
 * Walks the list of steps through callbacks: each step that can run gets a completion that resumes
 * the walk behind it, and the end of the list reports to the caller.
 */
#include "life/hudflow/HouseEntryFlowRunner.h"

#include <utility>

#include "life/hudflow/IHouseEntryStep.h"

namespace hw::life {

HouseEntryFlowRunner::HouseEntryFlowRunner(Steps steps) : steps_(std::move(steps)) {
    // Null entries go here, so RunFrom can dereference each step unchecked.
    std::erase(steps_, nullptr);
}

HouseEntryFlowRunner::~HouseEntryFlowRunner() {
    *alive_ = false;
}

void HouseEntryFlowRunner::Run(std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    RunFrom(0);
}

void HouseEntryFlowRunner::RunFrom(std::size_t index) {
    for (; index < steps_.size(); ++index) {
        IHouseEntryStep& step = *steps_[index];
        // Asked only when its turn comes, so earlier steps can influence the answer.
        if (!step.CanRun()) continue;
        std::weak_ptr<bool> alive = alive_;
        auto done = std::make_shared<bool>(false);
        step.Run([this, alive, done, index] {
            // Fails once the runner is destroyed, so a late report never touches it.
            auto token = alive.lock();
            // A step that reports twice must not run the rest of the chain twice.
            if (!token || !*token || *done) return;
            *done = true;
            RunFrom(index + 1);
        });
        return;
    }
    // Emptied before the call, so the callback can start another Run.
    if (auto onComplete = std::exchange(onComplete_, nullptr)) onComplete();
}

}  // namespace hw::life
