#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "tutorials/ftue/FtueGuidedStep.h"

namespace hw::work {
class WorkTasksController;
}

namespace hw::tutorials {

// Jobs are found at the events: the hand points at the event button, event after event, until someone of
// the house has a job, and at most kMostEvents times.
class TutorialGoUntilJobFound final : public FtueGuidedStep {
  public:
    static constexpr int kMostEvents = 5;

    using Inject = platform::Deps<work::WorkTasksController, core::IGameScreenHudOrchestrator>;
    explicit TutorialGoUntilJobFound(std::shared_ptr<work::WorkTasksController> work = nullptr,
                                     std::shared_ptr<core::IGameScreenHudOrchestrator> hud = nullptr);

  protected:
    void Play() override;

  private:
    bool AnyoneHasAJob() const;
    void PointAgain();

    std::shared_ptr<work::WorkTasksController> work_;
    int pointed_ = 0;
};

}  // namespace hw::tutorials
