#pragma once

#include <functional>

namespace hw::life {

// One step of the house entry flow; it decides for itself whether it has something to do on this visit.
class IHouseEntryStep {
  public:
    virtual ~IHouseEntryStep() = default;
    // Read when the runner reaches the step, so it sees what the steps before it did.
    virtual bool CanRun() const = 0;
    // Calls onComplete when the flow may go on; a step that never calls it ends the flow there.
    virtual void Run(std::function<void()> onComplete) = 0;
};

}  // namespace hw::life
