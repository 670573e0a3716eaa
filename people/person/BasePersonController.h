#pragma once

#include "platform/engine/Component.h"

namespace hw::people {

class Person;

// The base of every person controller; the person starts each with its id.
class BasePersonController : public platform::Component {
  public:
    virtual void Initialize(Person& person, int id) {
        (void)id;
        person_ = &person;
    }
    Person* GetPerson() const { return person_; }

  protected:
    Person* person_ = nullptr;
};

}  // namespace hw::people
