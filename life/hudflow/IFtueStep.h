#pragma once

#include <functional>

namespace hw::life {

// One step of the first-time sequence of the first house.
class IFtueStep {
  public:
    virtual ~IFtueStep() = default;
    // Runs the step and calls callback once when it is done.
    virtual void Activate(std::function<void()> callback) = 0;
    // The step that first sends the player to the event button (the runner starts there outside the
    // first house's first visit).
    virtual bool IsGoButtonStep() const { return false; }
};

}  // namespace hw::life
