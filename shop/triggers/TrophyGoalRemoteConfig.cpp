/*
 * Turns the text of a remote key, or the stored default, into a published trophy-road step.
 */
#include "shop/triggers/TrophyGoalRemoteConfig.h"

#include "platform/runtime/Log.h"

namespace hw::shop {

void TrophyGoalRemoteApplier::Apply(const std::string& value, services::IConfigService& configService) {
    TrophyGoalRemoteConfig config;
    // Values start at 1; a 0 would become index -1 when the advert scenario subtracts one.
    if (!ReadRecord(value, config) || config.houseIndex < 1 || config.trophyRoadIndex < 1) {
        platform::Log::Warning("[ConfigService] Cannot read remote key '" + key_ + "'");
        return;
    }
    ApplyRecord(configService, config);
}

void TrophyGoalRemoteApplier::ApplyDefault(services::IConfigService& configService) {
    ApplyRecord(configService, defaults_);
}

}  // namespace hw::shop
