#pragma once

#include "life/interaction/Published.h"
#include "platform/engine/EngineEvent.h"

namespace hw::people {
class Person;
}

namespace hw::life {

// The people's work tasks as the house taps see them (the work subsystem keeps them): whether a person is
// busy with one, the start of a task, and the bounce of the timer over a working person.
class IPersonWorkTasks : public Published<IPersonWorkTasks> {
  public:
    virtual ~IPersonWorkTasks() = default;
    virtual bool HasPersonActiveTask(const people::Person* person) const = 0;
    virtual platform::EngineEvent<>& OnWorkTaskStarted() = 0;
    // The person was tapped while at work: the timer over their running task, if it is shown, bounces.
    virtual void GiveTaskTimerFeedBack(const people::Person* person) = 0;
};

}  // namespace hw::life
