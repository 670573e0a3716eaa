#pragma once

#include <string>
#include <string_view>

namespace hw::services {

class IConfigService;

// Applies one remote key: patches a settings asset or publishes a typed config.
class IRemoteApplier {
  public:
    virtual ~IRemoteApplier() = default;
    virtual std::string_view Key() const = 0;
    // value is the key's remote text (JSON for records).
    virtual void Apply(const std::string& value, IConfigService& configService) = 0;
};

}  // namespace hw::services
