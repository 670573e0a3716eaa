#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/SdkEvent.h"

namespace hw::platform {

// The remote configuration stand-in: values by key read from remote_config.json in the data folder
// (one JSON object, key -> value) at start and again on Reload(). A malformed file is logged and ignored:
// the values already active stay.
class RemoteConfigSdk {
  public:
    static RemoteConfigSdk& Instance();
    void Reset();

    void SetFile(std::string path) { path_ = std::move(path); }
    const std::string& File() const { return path_; }

    // Reads the file; true when it was read (a missing file counts as an empty config). The update event
    // names the keys whose values changed.
    bool Reload();
    SdkEvent<const std::vector<std::string>&> onConfigUpdated;

    bool Has(const std::string& key) const { return values_.count(key) > 0; }
    // A string value as is; any other JSON value as its compact JSON text.
    std::optional<std::string> GetString(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback) const;
    long long GetInt(const std::string& key, long long fallback) const;
    double GetDouble(const std::string& key, double fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
    std::vector<std::string> Keys() const;

    // Replaces values directly (tests, the debug panel).
    void SetValue(const std::string& key, nlohmann::json value);

  private:
    const nlohmann::json* Find(const std::string& key) const;
    std::string path_;
    std::map<std::string, nlohmann::json> values_;
};

}  // namespace hw::platform
