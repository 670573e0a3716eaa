#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace hw::people {

class Person;

// A test a person must pass before taking a live action; the player sees the message when it fails.
class BaseActionCondition : public platform::Component {
  public:
    virtual bool CanProcess(const Person* person) const = 0;
    virtual std::string UnProcessReasonMessage() const = 0;
};

}  // namespace hw::people
