/*
 * Holds configuration values as JSON by key, filled from a file by Reload or one at a time by
 * SetValue. Both compare with the old values and raise the update event only for a real change,
 * after the new values are stored, so handlers read the new state. The typed getters convert
 * leniently from strings and return the fallback when a key is absent or its value does not fit.
 */
#include "platform/sdk/RemoteConfigSdk.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

namespace hw::platform {

RemoteConfigSdk& RemoteConfigSdk::Instance() {
    static RemoteConfigSdk sdk;
    return sdk;
}

void RemoteConfigSdk::Reset() {
    *this = RemoteConfigSdk();
}

bool RemoteConfigSdk::Reload() {
    // Built apart from values_, so the early return below leaves the active values untouched.
    std::map<std::string, nlohmann::json> fresh;
    std::error_code ec;
    if (!path_.empty() && std::filesystem::exists(path_, ec)) {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::optional<nlohmann::json> doc = ParseJson<nlohmann::json>(text.str(), path_);
        // A file that exists but cannot be opened, or is empty, is refused here too.
        if (!in || !doc || !doc->is_object()) {
            Log::Error("[RemoteConfig] Ignoring malformed " + path_ + ": it must be one JSON object");
            return false;
        }
        for (auto it = doc->begin(); it != doc->end(); ++it) fresh[it.key()] = it.value();
    }
    // Going from {a:1, b:2} to {b:3, c:4} lists b and c from the first loop, then a from the
    // second because it is gone.
    std::vector<std::string> changed;
    for (const auto& [key, value] : fresh) {
        auto old = values_.find(key);
        if (old == values_.end() || old->second != value) changed.push_back(key);
    }
    for (const auto& [key, value] : values_)
        if (!fresh.count(key)) changed.push_back(key);
    // Replaces the whole map, so values stored by SetValue are dropped unless the file has them
    // too.
    values_ = std::move(fresh);
    if (!changed.empty()) onConfigUpdated.Raise(changed);
    return true;
}

// The pointer refers into values_ and must not be kept across a Reload.
const nlohmann::json* RemoteConfigSdk::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::optional<std::string> RemoteConfigSdk::GetString(const std::string& key) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    // The JSON string "on" gives on without quotes, while the number 5 gives the text 5.
    return v->is_string() ? v->get<std::string>() : v->dump();
}

std::string RemoteConfigSdk::GetString(const std::string& key, const std::string& fallback) const {
    return GetString(key).value_or(fallback);
}

long long RemoteConfigSdk::GetInt(const std::string& key, long long fallback) const {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    // A JSON 3.0 is a floating-point number, so it yields the fallback and not 3.
    if (v->is_number_integer()) return v->get<long long>();
    if (v->is_string()) {
        try {
            std::size_t used = 0;
            long long parsed = std::stoll(v->get<std::string>(), &used);
            // The whole string must be consumed: "12" gives 12, but "12abc" stops after 2
            // characters and gives the fallback. Text that is no number, or is out of range, makes
            // stoll throw and ends at the fallback too.
            if (used == v->get<std::string>().size()) return parsed;
        } catch (const std::exception&) {
        }
    }
    return fallback;
}

double RemoteConfigSdk::GetDouble(const std::string& key, double fallback) const {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    // Accepts integers as well, so a JSON 3 reads as 3.0.
    if (v->is_number()) return v->get<double>();
    if (v->is_string()) {
        try {
            std::size_t used = 0;
            double parsed = std::stod(v->get<std::string>(), &used);
            if (used == v->get<std::string>().size()) return parsed;
        } catch (const std::exception&) {
        }
    }
    return fallback;
}

bool RemoteConfigSdk::GetBool(const std::string& key, bool fallback) const {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    // Only these exact spellings count; "TRUE" or "yes" falls through to the fallback.
    if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        if (s == "true" || s == "True" || s == "1") return true;
        if (s == "false" || s == "False" || s == "0") return false;
    }
    // Any nonzero integer is true, so 2 gives true, but 1.0 gives the fallback.
    if (v->is_number_integer()) return v->get<long long>() != 0;
    return fallback;
}

std::vector<std::string> RemoteConfigSdk::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void RemoteConfigSdk::SetValue(const std::string& key, nlohmann::json value) {
    auto old = values_.find(key);
    // Storing an equal value again is silent, so a handler that sets the same value does not set
    // off another event.
    if (old != values_.end() && old->second == value) return;
    values_[key] = std::move(value);
    onConfigUpdated.Raise({key});
}

}  // namespace hw::platform
