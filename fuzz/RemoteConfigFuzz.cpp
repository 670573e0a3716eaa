// remote_config.json as the game reads it at start and on `remote reload`: the file, every typed read of
// its values, and the appliers the game registers (the house area costs, over the real house settings).
#include <memory>

#include "fuzz/FuzzSupport.h"
#include "house/areas/HouseAreasCostRemoteApplier.h"
#include "house/settings/SettingsContainer.h"
#include "platform/sdk/RemoteConfigSdk.h"
#include "services/config/ConfigService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hw::fuzz::QuietLog();
    static hw::fuzz::ScratchFile file("remote_config");
    static const bool settingsLoaded = hw::house::SettingsContainer::Instance().GetSettingsCount() > 0;
    (void)settingsLoaded;

    auto& sdk = hw::platform::RemoteConfigSdk::Instance();
    sdk.Reset();
    sdk.SetFile(file.Write(hw::fuzz::AsText(data, size)));
    hw::services::ConfigService config(hw::house::HouseAreasCostRemoteApplier::CreateAll());
    config.Setup();
    sdk.Reload();
    for (const std::string& key : sdk.Keys()) {
        (void)sdk.GetString(key);
        (void)sdk.GetInt(key, 0);
        (void)sdk.GetDouble(key, 0);
        (void)sdk.GetBool(key, false);
    }
    config.Dispose();
    return 0;
}
