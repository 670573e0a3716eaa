#pragma once

#include "life/interaction/Published.h"

namespace hw::people {
class Person;
}

namespace hw::life {

// The night sleep of the people as the house taps see it: a sleeping person keeps sleeping when the
// player selects or leaves them.
class IPersonSleep : public Published<IPersonSleep> {
  public:
    virtual ~IPersonSleep() = default;
    virtual bool IsSleepPerson(const people::Person* person) const = 0;
};

}  // namespace hw::life
