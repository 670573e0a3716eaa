#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::people {

// A list the clothes stores keep under one key as a JSON array. A key that is missing, null or not such
// an array reads as empty (the text that does not parse is logged) and is left in the store until the
// next write.
template <class T>
std::vector<T> LoadStoredJsonList(const std::string& key, const char* owner) {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(key)) return {};
    const std::string text = prefs.GetString(key, "");
    std::optional<std::vector<T>> loaded;
    if (!platform::TryParse(text, loaded) || !loaded) {
        if (text != "null")
            platform::Log::Error("[" + std::string(owner) + "] " + key + " does not parse; starting empty");
        return {};
    }
    return std::move(*loaded);
}

}  // namespace hw::people
