/*
 * Reads a flat JSON object into a key-to-text map for one table and locale. Load turns a file into
 * text and names the table after it, while Parse checks the entries and hands its problems back
 * for Load to log. A value of the wrong type costs only its own entry, not the table.
 */
#include "platform/ui/StringTable.h"

#include <fstream>
#include <sstream>

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

namespace hw::platform {

std::optional<StringTable> StringTable::Parse(std::string_view json, std::string name, std::string localeCode,
                                              std::vector<std::string>* problems) {
    std::optional<Json> doc = ParseJson(json, "string table " + name);
    if (!doc || !doc->is_object()) return std::nullopt;
    std::map<std::string, std::string, std::less<>> entries;
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        if (it.value().is_string()) {
            entries.insert_or_assign(it.key(), it.value().get<std::string>());
        } else if (problems) {
            // Without a list from the caller, skipped entries leave no trace.
            problems->push_back(it.key() + ": expected a string, got " + it.value().type_name());
        }
    }
    return StringTable(std::move(name), std::move(localeCode), std::move(entries));
}

std::optional<StringTable> StringTable::Load(const std::filesystem::path& file, std::string localeCode) {
    std::ifstream in(file, std::ios::binary);
    // Nothing is logged here, so a file that cannot be opened is told apart from a broken one by
    // the log.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    std::optional<StringTable> table =
        Parse(text.str(), file.stem().string(), std::move(localeCode), &problems);
    if (!table) {
        Log::Error("[Localization] String table is not a JSON object of texts: " + file.string());
        return std::nullopt;
    }
    if (!problems.empty()) {
        std::string message = "[Localization] Skipped entries in " + file.string() + ":";
        for (const std::string& p : problems) message += " " + p + ";";
        // Drops the last ';' added by the loop.
        message.pop_back();
        Log::Warning(message);
    }
    return table;
}

const std::string* StringTable::Find(std::string_view key) const {
    // The map's transparent comparator allows a lookup by string_view without building a string.
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace hw::platform
