#pragma once

#include "life/interaction/Published.h"
#include "platform/engine/EngineEvent.h"

namespace hw::people {
class Person;
}

namespace hw::life {

// The people's work tasks as the house taps see them (the work subsystem keeps them): whether a person is
// busy with one, and the start of a task.
class IPersonWorkTasks : public Published<IPersonWorkTasks> {
  public:
    virtual ~IPersonWorkTasks() = default;
    virtual bool HasPersonActiveTask(const people::Person* person) const = 0;
    virtual platform::EngineEvent<>& OnWorkTaskStarted() = 0;
};

}  // namespace hw::life
