#pragma once

#include <string_view>

namespace hw::core {

// Where the deep-link parts write what they do.
class IDeepLinkLogger {
  public:
    virtual ~IDeepLinkLogger() = default;
    virtual void Info(std::string_view message) = 0;
    virtual void Warn(std::string_view message) = 0;
    // `exception` is the failure's text, empty when there is none.
    virtual void Error(std::string_view message, std::string_view exception = {}) = 0;
};

}  // namespace hw::core
