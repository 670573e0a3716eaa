/*
 * Turns each logger call into one call of the platform log at the matching level, Warn becoming
 * Warning.
 */
#pragma once

#include <string>

#include "core/deeplinks/IDeepLinkLogger.h"
#include "platform/runtime/Log.h"

namespace hw::core {

// The game log, every line prefixed "[DeepLink] ".
class PlatformDeepLinkLogger final : public IDeepLinkLogger {
  public:
    static constexpr const char* Prefix = "[DeepLink] ";

    void Info(std::string_view message) override { platform::Log::Info(Prefix + std::string(message)); }
    void Warn(std::string_view message) override { platform::Log::Warning(Prefix + std::string(message)); }
    void Error(std::string_view message, std::string_view exception = {}) override {
        std::string text = Prefix + std::string(message);
        // The failure's text goes on a new line of the same entry, so message and cause stay
        // together; an empty one adds nothing.
        if (!exception.empty()) text += "\n" + std::string(exception);
        platform::Log::Error(text);
    }
};

}  // namespace hw::core
