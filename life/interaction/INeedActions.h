#pragma once

#include "life/interaction/Published.h"

namespace hw::people {
class BaseLiveAction;
class Person;
}  // namespace hw::people

namespace hw::life {

// The people's pending needs as the action menu sees them (the house events keep them): an ordered action
// that answers a need of its person runs for a need's time and shows the need's bubble.
class INeedActions : public Published<INeedActions> {
  public:
    virtual ~INeedActions() = default;
    virtual bool IsNeedAction(const people::BaseLiveAction* action, const people::Person* person) const = 0;
    // How long the action runs as the open need; 0 when it answers no need.
    virtual float NeedDuration(const people::BaseLiveAction* action) const = 0;
};

}  // namespace hw::life
