#pragma once

#include <span>
#include <vector>

#include "platform/runtime/PreferenceValue.h"

namespace hw::platform {

// Where a Preferences store keeps its entries between runs.
class IPreferencesBackend {
  public:
    virtual ~IPreferencesBackend() = default;
    // Every stored entry; called once, when the store opens.
    virtual std::vector<PreferenceEntry> ReadAll() = 0;
    // Applies the changes all together or not at all (after removing every entry when deleteAllFirst).
    // False when nothing was written; the backend has logged why.
    virtual bool Write(bool deleteAllFirst, std::span<const PreferenceChange> changes) = 0;
};

}  // namespace hw::platform
