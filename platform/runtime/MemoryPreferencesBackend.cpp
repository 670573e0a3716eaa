/*
 * Preferences live in an ordered map, so ReadAll returns copies in key order and Write edits the
 * map directly, with no failure result.
 */
#include "platform/runtime/MemoryPreferencesBackend.h"

namespace hw::platform {

std::vector<PreferenceEntry> MemoryPreferencesBackend::ReadAll() {
    std::vector<PreferenceEntry> entries;
    entries.reserve(stored_.size());
    for (const auto& [key, value] : stored_) entries.push_back({key, value});
    return entries;
}

bool MemoryPreferencesBackend::Write(bool deleteAllFirst, std::span<const PreferenceChange> changes) {
    // Clearing comes first so that the changes of the same call survive it.
    if (deleteAllFirst) stored_.clear();
    for (const PreferenceChange& change : changes) {
        auto it = stored_.find(change.key);
        // A null value means delete, and deleting an absent key does nothing. Changes apply in
        // order, so the last one for a key wins.
        if (change.value == nullptr) {
            if (it != stored_.end()) stored_.erase(it);
        } else if (it != stored_.end()) {
            it->second = *change.value;
        } else {
            stored_.emplace(std::string(change.key), *change.value);
        }
    }
    return true;
}

}  // namespace hw::platform
