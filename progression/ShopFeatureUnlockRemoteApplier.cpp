/*
 * Checks a remote step value, turns it from 1-based to 0-based for ShopFeatureUnlocker and then
 * passes the record to the config service; a refused value reaches neither.
 */
#include "progression/ShopFeatureUnlockRemoteApplier.h"

#include "platform/runtime/Log.h"
#include "progression/ShopFeatureUnlocker.h"
#include "services/config/IConfigService.h"
#include "services/config/IRemoteProvider.h"

namespace hw::progression {

void ShopFeatureUnlockRemoteApplier::Apply(const std::string& value,
                                           services::IConfigService& configService) {
    platform::Log::Info(std::string("Remote ") + kKey + ": " + value);
    ShopStepUnlockConfig config;
    if (!services::IRemoteProvider::ReadRemoteRecord(kKey, value, ShopStepUnlockConfig{}, config)) return;
    // The unlocker counts from 0: a remote 6 becomes 5 and a 1 becomes 0, while a 0 would become
    // -1 and is refused.
    if (config.featureToWait - 1 < 0) {
        platform::Log::Warning(std::string("[ConfigService] Remote key '") + kKey +
                               "' refused: featureToWait " + std::to_string(config.featureToWait) +
                               " is before the first step");
        return;
    }
    ShopFeatureUnlocker::SetFeatureToWaitRemote(config.featureToWait - 1);
    // The config service gets the record with its 1-based number unchanged.
    configService.ApplyConfig<ShopStepUnlockConfig>(kKey, config);
}

}  // namespace hw::progression
