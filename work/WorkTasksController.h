#pragma once

#include "life/interaction/IPersonWorkTasks.h"
#include "platform/engine/EngineEvent.h"

namespace hw::people {
class Person;
}

namespace hw::work {

// The people's work tasks. No task exists yet: nobody has one, and nothing raises OnWorkTaskStarted.
class WorkTasksController final : public life::IPersonWorkTasks {
  public:
    WorkTasksController() {
        instance_ = this;
        Publish(this);
    }
    ~WorkTasksController() override {
        if (instance_ == this) instance_ = nullptr;
        Withdraw(this);
    }
    WorkTasksController(const WorkTasksController&) = delete;
    WorkTasksController& operator=(const WorkTasksController&) = delete;

    // Absent until the work subsystem creates it.
    static WorkTasksController* Instance() { return instance_; }

    bool HasPersonActiveTask(const people::Person* /*person*/) const override { return false; }
    platform::EngineEvent<>& OnWorkTaskStarted() override { return onWorkTaskStarted_; }

  private:
    static inline WorkTasksController* instance_ = nullptr;
    platform::EngineEvent<> onWorkTaskStarted_;
};

}  // namespace hw::work
