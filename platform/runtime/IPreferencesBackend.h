#pragma once

#include <cstdint>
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
    // Once written they outlast the process (a kill, a crash), though not yet a power cut.
    // False when nothing was written; the backend has logged why.
    virtual bool Write(bool deleteAllFirst, std::span<const PreferenceChange> changes) = 0;
    // Makes every write so far outlast a power cut as well: a file sync, when one is owed. False when
    // the sync failed (logged); the writes still stand.
    virtual bool Sync() { return true; }
    // Starts the same sync without waiting for it, where the backend can; a later Sync waits for it.
    // False when it could be neither started nor made (logged).
    virtual bool StartSync() { return Sync(); }
    // How many file syncs the backend has made or started since it opened.
    virtual std::uint64_t SyncCount() const { return 0; }
};

}  // namespace hw::platform
