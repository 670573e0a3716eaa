#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Preferences.h"

namespace hw::app {

// Reads a snapshot file (see PreferencesSnapshot) and checks all of it; nothing is written unless
// every entry is sound. "type" is "int", "float" or "string" in any letter case; "value" is text (decimal
// for an int, a number for a float).
bool ReadSnapshot(const std::string& path, std::vector<hw::platform::PreferenceEntry>& entries,
                  std::string& error);
// The same check over a snapshot's text; path only names it in the messages.
bool ParseSnapshot(std::string_view text, const std::string& path,
                   std::vector<hw::platform::PreferenceEntry>& entries, std::string& error);
// Writes the entries into the store and saves it; false when the save failed.
bool ApplySnapshot(const std::vector<hw::platform::PreferenceEntry>& entries,
                   hw::platform::Preferences& store);

}  // namespace hw::app
