/*
 * Turns a list of typed preference entries into JSON text and back, and loads such a list into a
 * store. Write renders each value as text through ValueText and keeps the type beside it, since
 * the text alone cannot tell the int 5 from the string "5". Parse reverses that and hands over a
 * list only when the whole text passes. Merge and Replace set a list in the store's memory through
 * SetAll, then save once.
 */
#include "platform/runtime/PreferencesSnapshot.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/runtime/Json.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Preferences.h"

namespace hw::platform {

std::string PreferencesSnapshot::ValueText(const PreferenceValue& value) {
    switch (TypeOf(value)) {
        case PreferenceType::Int:
            return std::to_string(std::get<std::int32_t>(value));
        case PreferenceType::Float: {
            // 32 bytes hold the shortest form of any float, about 15 characters at the longest.
            // to_chars writes no terminator, so r.ptr marks the end.
            char buffer[32];
            auto r = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
            return std::string(buffer, r.ptr);
        }
        case PreferenceType::String:
            return std::get<std::string>(value);
    }
    return {};
}

std::string PreferencesSnapshot::Write(const std::vector<PreferenceEntry>& entries) {
    Json list = Json::array();
    for (const auto& e : entries) {
        Json entry = Json::object();
        entry["key"] = e.key;
        entry["value"] = ValueText(e.value);
        entry["type"] = std::string(ToString(e.Type()));
        list.push_back(std::move(entry));
    }
    Json doc = Json::object();
    doc["entries"] = std::move(list);
    // Keys and texts the store holds may be any bytes; invalid UTF-8 is written replaced, not thrown.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool PreferencesSnapshot::Parse(std::string_view text, const std::string& name,
                                std::vector<PreferenceEntry>& entries, std::string& error) {
    // Cleared up front and filled only at the very end, so the caller's list is empty after every
    // failure.
    entries.clear();
    // The JSON reader would stop at a NUL byte and take what precedes it as the whole file.
    if (std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        error = "snapshot " + name + " holds a NUL byte at byte " + std::to_string(nul + 1);
        return false;
    }
    std::optional<nlohmann::json> parsed = ParseJson<nlohmann::json>(text, "snapshot " + name);
    if (!parsed || !parsed->is_object() || !parsed->contains("entries") || !(*parsed)["entries"].is_array()) {
        error = "snapshot " + name + " is not of the form {\"entries\":[{\"key\",\"value\",\"type\"}]}";
        return false;
    }
    std::vector<PreferenceEntry> read;
    std::set<std::string> seen;
    std::size_t index = 0;
    for (const auto& e : (*parsed)["entries"]) {
        std::string where = "snapshot " + name + ", entry " + std::to_string(index++);
        // Each contains comes before its e[...] because e is const, and operator[] on a const
        // object must not be given a missing key.
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || !e.contains("type") ||
            !e["type"].is_string() || !e.contains("value")) {
            error = where + ": needs a text \"key\", a text \"type\" and a \"value\"";
            return false;
        }
        std::string key = e["key"].get<std::string>();
        if (key.empty()) {
            error = where + ": the key is empty";
            return false;
        }
        if (!seen.insert(key).second) {
            error = where + ": the key '" + key + "' appears twice";
            return false;
        }
        where += " ('" + key + "')";
        std::string typeName = e["type"].get<std::string>();
        // tolower is undefined for negative values, which a plain char may hold for non-ASCII
        // bytes, hence the unsigned char cast. The error below quotes the snapshot's own spelling,
        // not this lowered copy.
        for (char& c : typeName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto type = ParsePreferenceType(typeName);
        if (!type) {
            // Export writes only these three types: another one is a damaged file, refused whole.
            error = where + ": Unknown type: " + e["type"].get<std::string>();
            return false;
        }
        // Snapshots write every value as text; a bare JSON number is taken too.
        const auto& value = e["value"];
        // Both spellings end up as text, so a bare 5 for an int becomes "5" and meets the same
        // check as a quoted one. A bare number for a string is refused, and so are true and null.
        std::string valueText;
        if (value.is_string())
            valueText = value.get<std::string>();
        else if (value.is_number() && *type != PreferenceType::String)
            valueText = value.dump();
        else {
            error = where + ": the value must be text";
            return false;
        }
        PreferenceEntry entry{key, std::string()};
        switch (*type) {
            case PreferenceType::Int: {
                std::int32_t v = 0;
                if (!ParseInt(valueText, v)) {
                    error = where + ": '" + valueText + "' is not a 32-bit whole number";
                    return false;
                }
                entry.value = v;
                break;
            }
            case PreferenceType::Float: {
                float v = 0;
                if (!ParseFloat(valueText, v)) {
                    error = where + ": '" + valueText + "' is not a number a float can hold";
                    return false;
                }
                entry.value = v;
                break;
            }
            case PreferenceType::String:
                entry.value = valueText;
                break;
        }
        read.push_back(std::move(entry));
    }
    entries = std::move(read);
    return true;
}

namespace {

// Uses the setter of each entry's own type, which also changes the type of a key already stored.
// Keys missing from the list are untouched, and nothing is written until the caller saves.
void SetAll(const std::vector<PreferenceEntry>& entries, Preferences& store) {
    for (const auto& e : entries) {
        switch (e.Type()) {
            case PreferenceType::Int:
                store.SetInt(e.key, std::get<std::int32_t>(e.value));
                break;
            case PreferenceType::Float:
                store.SetFloat(e.key, std::get<float>(e.value));
                break;
            case PreferenceType::String:
                store.SetString(e.key, std::get<std::string>(e.value));
                break;
        }
    }
}

}  // namespace

// After a failed save the merged values still stand in memory and stay pending, so a later Save
// tries them again.
bool PreferencesSnapshot::Merge(const std::vector<PreferenceEntry>& entries, Preferences& store) {
    SetAll(entries, store);
    return store.Save();
}

bool PreferencesSnapshot::Replace(const std::vector<PreferenceEntry>& entries, Preferences& store) {
    // The delete and the writes are pending together: Save applies both in one transaction.
    store.DeleteAll();
    // Has to come after DeleteAll, which would otherwise drop the entries just set. An empty list
    // leaves an empty store.
    SetAll(entries, store);
    return store.Save();
}

}  // namespace hw::platform
