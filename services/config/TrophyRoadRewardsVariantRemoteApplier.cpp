/*
 * Accepts the variant as a bare integer or inside an object, pins it to the range 0 to
 * MaxVariantIndex and publishes it. Text of another shape publishes the default if nothing was
 * published before, and otherwise leaves the earlier record in use.
 */
#include "services/config/TrophyRoadRewardsVariantRemoteApplier.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "services/config/IConfigService.h"
#include "services/config/TrophyRoadRewardsVariantRemoteConfig.h"

namespace hw::services {

using Config = TrophyRoadRewardsVariantRemoteConfig;

void TrophyRoadRewardsVariantRemoteApplier::Apply(const std::string& value, IConfigService& configService) {
    platform::Log::Info(std::string("Remote ") + kKey + ": " + value);
    std::optional<platform::Json> json = platform::ParseJson(value, std::string("remote key ") + kKey);
    // Stays empty unless a branch finds an integer, so bad JSON, 2.5 and {"VariantIndex": "2"} all
    // reach the refusal below.
    std::optional<std::int64_t> index;
    if (json && json->is_number_integer()) {
        index = json->get<std::int64_t>();
    } else if (json && json->is_object()) {
        const auto field = json->find("VariantIndex");
        if (field == json->end()) {
            // An object without the field, such as {}, counts as a valid request for variant 0 and
            // replaces a variant published earlier.
            index = Config::DefaultVariantIndex;
        } else if (field->is_number_integer()) {
            index = field->get<std::int64_t>();
        }
    }
    if (!index) {
        platform::Log::Warning(std::string("[ConfigService] Remote key '") + kKey +
                               "' refused: not a variant index: " + value);
        if (!published_) ApplyDefault(configService);
        return;
    }
    // Clamping in 64 bits comes before the narrowing to 32: 4294967297 is pinned to 3 here, where
    // a plain cast would turn it into 1. Likewise -2 becomes 0.
    const std::int64_t pinned = std::clamp<std::int64_t>(*index, 0, Config::MaxVariantIndex);
    if (pinned != *index)
        platform::Log::Warning(std::string("[ConfigService] Remote key '") + kKey + "': variant " +
                               std::to_string(*index) + " does not exist, " + std::to_string(pinned) +
                               " is used");
    published_ = true;
    configService.ApplyConfig<Config>(kKey, Config{static_cast<std::int32_t>(pinned)});
}

// Also replaces a variant published earlier, once the key no longer has a remote value.
void TrophyRoadRewardsVariantRemoteApplier::ApplyDefault(IConfigService& configService) {
    published_ = true;
    configService.ApplyConfig<Config>(kKey, Config::CreateDefault());
}

}  // namespace hw::services
