#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/PreferenceValue.h"

namespace hw::platform {

class Preferences;

// The text form of a whole store, {"entries":[{"key","value","type"}]}: what the debug tools export and
// what `--import` and the debug tools read back. Every value is written as text in one invariant format
// (a float in its shortest form that reads back to the same bits), so a snapshot made anywhere reads the
// same everywhere.
class PreferencesSnapshot {
  public:
    // Pretty-printed, the entries in the given order.
    static std::string Write(const std::vector<PreferenceEntry>& entries);
    // The value as a snapshot writes it.
    static std::string ValueText(const PreferenceValue& value);

    // Checks all of the text before anything is used: false, with a message naming the entry, when any
    // entry does not parse as its type. "type" is "int", "float" or "string" in any letter case. `name`
    // only names the snapshot in the messages.
    static bool Parse(std::string_view text, const std::string& name, std::vector<PreferenceEntry>& entries,
                      std::string& error);

    // Writes the entries over what the store holds and saves it; false when the save failed.
    static bool Merge(const std::vector<PreferenceEntry>& entries, Preferences& store);
    // Makes the store hold exactly the entries and saves it in one transaction, so an interrupted save
    // leaves the old store whole; false when the save failed.
    static bool Replace(const std::vector<PreferenceEntry>& entries, Preferences& store);
};

}  // namespace hw::platform
