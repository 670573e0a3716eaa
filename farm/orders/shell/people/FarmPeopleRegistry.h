#pragma once

#include <vector>

#include "platform/engine/WeakRef.h"

namespace hw::people {
class Person;
}

namespace hw::farm {

// The people spawned on the farm; the first is the household member the cutscene and taps act on.
class FarmPeopleRegistry {
  public:
    std::vector<people::Person*> GetPeople() const;
    void Register(people::Person* person);
    void Unregister(people::Person* person);
    void Clear() { people_.clear(); }
    // The first living person, or nullptr.
    people::Person* First() const;

  private:
    std::vector<platform::WeakRef<people::Person>> people_;
};

}  // namespace hw::farm
