/*
 * Turns a key's remote text into a RemoteFlag: Apply parses and checks it, ApplyDefault takes the
 * constructor's default, and both end in Set. Refused text publishes the default only if Set has
 * never run, so a good value survives a later bad one.
 */
#include "services/config/BoolRemoteApplier.h"

#include <optional>
#include <utility>

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "services/config/IConfigService.h"

namespace hw::services {

BoolRemoteApplier::BoolRemoteApplier(std::string key, bool defaultValue)
    : key_(std::move(key)), default_(defaultValue), value_(defaultValue) {}

void BoolRemoteApplier::Apply(const std::string& value, IConfigService& configService) {
    platform::Log::Info("Remote " + key_ + ": " + value);
    std::optional<platform::Json> json = platform::ParseJson(value, "remote key " + key_);
    // get<bool> throws on another JSON type, so the type is tested first: true passes, while 1 is
    // refused.
    if (!json || !json->is_boolean()) {
        platform::Log::Warning("[ConfigService] Remote key '" + key_ +
                               "' refused: not true or false: " + value);
        // The value in use stays; a consumer that has heard nothing yet gets the default.
        if (!published_) Set(default_, configService);
        return;
    }
    Set(json->get<bool>(), configService);
}

void BoolRemoteApplier::ApplyDefault(IConfigService& configService) {
    Set(default_, configService);
}

void BoolRemoteApplier::Set(bool value, IConfigService& configService) {
    value_ = value;
    // OnValue runs before the record is handed to the config service, so state a subclass keeps,
    // such as UpgradeRoomRemoteApplier's static flag, is current by then.
    published_ = true;
    OnValue(value);
    configService.ApplyConfig<RemoteFlag>(key_, RemoteFlag{value});
}

}  // namespace hw::services
