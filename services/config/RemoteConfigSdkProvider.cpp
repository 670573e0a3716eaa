/*
 * Reads a key's text from the remote-config SDK at each call and keeps no copy.
 */
#include "services/config/RemoteConfigSdkProvider.h"

#include "platform/sdk/RemoteConfigSdk.h"

namespace hw::services {

std::optional<std::string> RemoteConfigSdkProvider::GetRemoteText(std::string_view key) const {
    return platform::RemoteConfigSdk::Instance().GetString(std::string(key));
}

}  // namespace hw::services
