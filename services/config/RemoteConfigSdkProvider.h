#pragma once

#include "services/config/IRemoteProvider.h"

namespace hw::services {

// The remote values of the remote-config SDK stand-in.
class RemoteConfigSdkProvider final : public IRemoteProvider {
  public:
    std::optional<std::string> GetRemoteText(std::string_view key) const override;
};

}  // namespace hw::services
