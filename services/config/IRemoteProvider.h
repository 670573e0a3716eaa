#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

namespace hw::services {

// The remote values as text, with a typed read that falls back to a default.
class IRemoteProvider {
  public:
    virtual ~IRemoteProvider() = default;

    // The key's remote text; nullopt when the key has no remote value.
    virtual std::optional<std::string> GetRemoteText(std::string_view key) const = 0;

    // Reads the key's remote text (the JSON of defaultValue when it has none) into result. False, with
    // result = defaultValue and the fault logged, when the text is not a T: bad JSON or a field of the
    // wrong type.
    template <class T>
    bool TryGetJson(std::string_view key, const T& defaultValue, T& result) const {
        std::optional<std::string> remote = GetRemoteText(key);
        const std::string text = remote ? *remote : platform::Dump(defaultValue);
        platform::Log::Info("Remote " + std::string(key) + ": " + text);
        return ReadRemoteRecord(key, text, defaultValue, result);
    }

    // The record T in a remote key's text, or defaultValue (false, logged with the key) when the text is
    // not one: bad JSON, not an object, or a field of the wrong type.
    template <class T>
    static bool ReadRemoteRecord(std::string_view key, std::string_view text, const T& defaultValue,
                                 T& result) {
        std::vector<std::string> warnings;
        T parsed = defaultValue;
        if (!ParseRecord(key, text, parsed, &warnings) || !warnings.empty()) {
            platform::Log::Warning("[ConfigService] Remote key '" + std::string(key) +
                                   "' is not a record of its type: " + std::string(text));
            result = defaultValue;
            return false;
        }
        result = std::move(parsed);
        return true;
    }

    // The record in a remote key's text, read over `record` (fields the text lacks keep their values):
    // false when the text is not JSON, not an object, or not of T's shape. Faults of single fields go to
    // warnings, or to the log when there is no list.
    template <class T>
    static bool ParseRecord(std::string_view key, std::string_view text, T& record,
                            std::vector<std::string>* warnings = nullptr) {
        std::optional<platform::Json> json = platform::ParseJson(text, "remote key " + std::string(key));
        return json && json->is_object() && platform::FromJson(*json, record, warnings);
    }
};

}  // namespace hw::services
