#pragma once

#include "platform/engine/EngineEvent.h"

namespace hw::people {
class Person;
}

namespace hw::life {

// The people's work tasks as the house taps see them (the work subsystem keeps them): whether a person is
// busy with one, and the start of a task.
class IPersonWorkTasks {
  public:
    virtual ~IPersonWorkTasks() = default;
    virtual bool HasPersonActiveTask(const people::Person* person) const = 0;
    virtual platform::EngineEvent<>& OnWorkTaskStarted() = 0;

    // The published one; absent until the work subsystem creates it.
    static IPersonWorkTasks* Current() { return current_; }

  protected:
    static void Publish(IPersonWorkTasks* tasks) { current_ = tasks; }
    static void Withdraw(IPersonWorkTasks* tasks) {
        if (current_ == tasks) current_ = nullptr;
    }

  private:
    static inline IPersonWorkTasks* current_ = nullptr;
};

}  // namespace hw::life
