#pragma once

#include "platform/runtime/Task.h"

namespace hw::events {

// Loads the scripted-event categories once per process; later calls complete at once.
class CategoryGroupsLoader {
  public:
    platform::Task<> LoadAllAsync();
    bool IsLoaded() const { return loaded_; }

  private:
    bool loaded_ = false;
};

}  // namespace hw::events
