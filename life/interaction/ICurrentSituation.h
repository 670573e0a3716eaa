#pragma once

#include <string>

#include "life/interaction/Published.h"

namespace hw::house {
class InteractiveObject;
}
namespace hw::people {
class Person;
}

namespace hw::life {

// The situation house event as the house taps see it (the house events keep it): the object its running
// situation broke, who is at it, and what a tap on it does.
class ICurrentSituation : public Published<ICurrentSituation> {
  public:
    virtual ~ICurrentSituation() = default;
    // A situation runs and the Situations feature is unlocked.
    virtual bool IsActive() const = 0;
    // The object the running situation broke; nullptr without one.
    virtual house::InteractiveObject* InteractiveObjectToBreak() const = 0;
    virtual bool IsPersonAtSituation(const people::Person* person) const = 0;
    virtual void ShowTooltip(const std::string& text) = 0;
    virtual void HandlePersonClick() = 0;
};

}  // namespace hw::life
