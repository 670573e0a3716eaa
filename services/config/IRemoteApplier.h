#pragma once

#include <string>
#include <string_view>

namespace hw::services {

class IConfigService;

// Applies one remote key: patches a settings asset or publishes a typed config. Every applier runs each
// time the remote values arrive: Apply when its key has a remote value, ApplyDefault when it has none.
class IRemoteApplier {
  public:
    virtual ~IRemoteApplier() = default;
    virtual std::string_view Key() const = 0;
    // value is the key's remote text (JSON for records).
    virtual void Apply(const std::string& value, IConfigService& configService) = 0;
    // The key has no remote value. By default the value in use stays; an applier that falls back to its
    // default (and what depends on applying it) overrides this.
    virtual void ApplyDefault(IConfigService& configService) { (void)configService; }
};

}  // namespace hw::services
