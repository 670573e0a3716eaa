#include "app/SnapshotImport.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "app/InputFile.h"

#include "platform/runtime/Json.h"

namespace hw::app {

using hw::platform::PreferenceEntry;
using hw::platform::PreferenceType;

bool ReadSnapshot(const std::string& path, std::vector<PreferenceEntry>& entries, std::string& error) {
    entries.clear();
    std::string text;
    if (!InputFile::Read(path, "snapshot", InputFile::kMaxBytes, text, error)) return false;
    return ParseSnapshot(text, path, entries, error);
}

bool ParseSnapshot(std::string_view text, const std::string& path, std::vector<PreferenceEntry>& entries,
                   std::string& error) {
    entries.clear();
    // The JSON reader would stop at a NUL byte and take what precedes it as the whole file.
    if (std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        error = "snapshot " + path + " holds a NUL byte at byte " + std::to_string(nul + 1);
        return false;
    }
    std::optional<nlohmann::json> parsed = hw::platform::ParseJson<nlohmann::json>(text, "snapshot " + path);
    if (!parsed || !parsed->is_object() || !parsed->contains("entries") || !(*parsed)["entries"].is_array()) {
        error = "snapshot " + path + " is not of the form {\"entries\":[{\"key\",\"value\",\"type\"}]}";
        return false;
    }
    const nlohmann::json& doc = *parsed;
    std::set<std::string> seen;
    std::size_t index = 0;
    for (const auto& e : doc["entries"]) {
        std::string where = "snapshot " + path + ", entry " + std::to_string(index++);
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
        std::string typeName = e["type"].get<std::string>();
        for (char& c : typeName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto type = hw::platform::ParsePreferenceType(typeName);
        if (!type) {
            error = where + " ('" + key + "'): unknown type '" + e["type"].get<std::string>() + "'";
            return false;
        }
        // Snapshots write every value as text; a bare JSON number is taken too.
        const auto& value = e["value"];
        std::string valueText;
        if (value.is_string())
            valueText = value.get<std::string>();
        else if (value.is_number() && *type != PreferenceType::String)
            valueText = value.dump();
        else {
            error = where + " ('" + key + "'): the value must be text";
            return false;
        }
        PreferenceEntry entry{key, std::string()};
        switch (*type) {
            case PreferenceType::Int: {
                std::int32_t v = 0;
                auto r = std::from_chars(valueText.data(), valueText.data() + valueText.size(), v);
                if (r.ec != std::errc() || r.ptr != valueText.data() + valueText.size() ||
                    valueText.empty()) {
                    error = where + " ('" + key + "'): '" + valueText + "' is not a 32-bit whole number";
                    return false;
                }
                entry.value = v;
                break;
            }
            case PreferenceType::Float: {
                // Read as a double, so that a float too small for a normal float (a subnormal) is taken;
                // only what no float can hold is refused.
                double v = 0;
                auto r = std::from_chars(valueText.data(), valueText.data() + valueText.size(), v);
                if (valueText.empty() || r.ptr != valueText.data() + valueText.size() ||
                    r.ec != std::errc() || !std::isfinite(v) ||
                    std::fabs(v) > std::numeric_limits<float>::max()) {
                    error = where + " ('" + key + "'): '" + valueText + "' is not a number a float can hold";
                    return false;
                }
                entry.value = static_cast<float>(v);
                break;
            }
            case PreferenceType::String:
                entry.value = valueText;
                break;
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

bool ApplySnapshot(const std::vector<PreferenceEntry>& entries, hw::platform::Preferences& store) {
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
    return store.Save();
}

}  // namespace hw::app
