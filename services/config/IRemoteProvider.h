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
        std::optional<platform::Json> json = platform::ParseJson(text, "remote key " + std::string(key));
        std::vector<std::string> warnings;
        T parsed = defaultValue;
        if (!json || !json->is_object() || !platform::FromJson(*json, parsed, &warnings) ||
            !warnings.empty()) {
            platform::Log::Warning("[ConfigService] Remote key '" + std::string(key) +
                                   "' is not a record of its type: " + std::string(text));
            result = defaultValue;
            return false;
        }
        result = std::move(parsed);
        return true;
    }
};

}  // namespace hw::services
