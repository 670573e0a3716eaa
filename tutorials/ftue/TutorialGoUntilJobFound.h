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

    using Inject = platform::Deps<platform::IObjectResolver>;
    explicit TutorialGoUntilJobFound(std::shared_ptr<platform::IObjectResolver> scene = nullptr);

  protected:
    void Play() override;

  private:
    bool AnyoneHasAJob() const;
    void PointAgain();

    int pointed_ = 0;
};

}  // namespace hw::tutorials
