#pragma once

#include "platform/engine/EngineEvent.h"

namespace hw::people {
class Person;
}

namespace hw::work {

// The people's work tasks. No task exists yet: nobody has one, and nothing raises OnWorkTaskStarted.
class WorkTasksController {
  public:
    WorkTasksController() { instance_ = this; }
    ~WorkTasksController() {
        if (instance_ == this) instance_ = nullptr;
    }
    WorkTasksController(const WorkTasksController&) = delete;
    WorkTasksController& operator=(const WorkTasksController&) = delete;

    // Absent until the work subsystem creates it.
    static WorkTasksController* Instance() { return instance_; }

    bool HasPersonActiveTask(const people::Person* /*person*/) const { return false; }
    platform::EngineEvent<>& OnWorkTaskStarted() { return onWorkTaskStarted_; }

  private:
    static inline WorkTasksController* instance_ = nullptr;
    platform::EngineEvent<> onWorkTaskStarted_;
};

}  // namespace hw::work
