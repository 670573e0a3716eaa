#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/runtime/IPreferencesBackend.h"

namespace hw::platform {

// Keeps the "stored" entries in memory: for tests and for runs without a usable data folder. A store
// reopened over the same backend sees exactly what was saved.
class MemoryPreferencesBackend final : public IPreferencesBackend {
  public:
    std::vector<PreferenceEntry> ReadAll() override;
    bool Write(bool deleteAllFirst, std::span<const PreferenceChange> changes) override;

  private:
    std::map<std::string, PreferenceValue, std::less<>> stored_;
};

}  // namespace hw::platform
