/*
 * Takes a snapshot from file to store in two steps: ReadSnapshot loads the text within the size
 * limit and hands it to ParseSnapshot, and ApplySnapshot merges the resulting entries into the
 * store.
 */
#include "app/SnapshotImport.h"

#include "app/InputFile.h"

#include "platform/runtime/PreferencesSnapshot.h"

namespace hw::app {

using hw::platform::PreferenceEntry;
using hw::platform::PreferencesSnapshot;

bool ReadSnapshot(const std::string& path, std::vector<PreferenceEntry>& entries, std::string& error) {
    // Emptied first, so a file that cannot be read leaves no entries from an earlier call.
    entries.clear();
    std::string text;
    if (!InputFile::Read(path, "snapshot", InputFile::kMaxBytes, text, error)) return false;
    return ParseSnapshot(text, path, entries, error);
}

bool ParseSnapshot(std::string_view text, const std::string& path, std::vector<PreferenceEntry>& entries,
                   std::string& error) {
    return PreferencesSnapshot::Parse(text, path, entries, error);
}

bool ApplySnapshot(const std::vector<PreferenceEntry>& entries, hw::platform::Preferences& store) {
    return PreferencesSnapshot::Merge(entries, store);
}

}  // namespace hw::app
