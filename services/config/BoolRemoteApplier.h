#pragma once

#include <string>
#include <string_view>

#include "services/config/IRemoteApplier.h"
#include "services/config/RemoteFlag.h"

namespace hw::services {

// A remote key that holds a JSON boolean, published as a RemoteFlag (the default when the key has no
// remote value). Anything but true or false is logged with the key and ignored.
class BoolRemoteApplier : public IRemoteApplier {
  public:
    BoolRemoteApplier(std::string key, bool defaultValue);

    std::string_view Key() const override { return key_; }
    void Apply(const std::string& value, IConfigService& configService) override;
    void ApplyDefault(IConfigService& configService) override;

    bool Value() const { return value_; }

  protected:
    virtual void OnValue(bool value) { (void)value; }

  private:
    void Set(bool value, IConfigService& configService);

    std::string key_;
    bool default_;
    bool value_;
    bool published_ = false;
};

}  // namespace hw::services
