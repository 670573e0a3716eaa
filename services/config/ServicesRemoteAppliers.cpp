/*
 * Builds a fresh set of remote appliers at each call. The go-button record also gets a check,
 * which CheckedRecordApplier runs on the parsed record before publishing it.
 */
#include "services/config/ServicesRemoteAppliers.h"

#include <cmath>
#include <string>

#include "services/ads/AdBlockerController.h"
#include "services/config/BoolRemoteApplier.h"
#include "services/config/CheckedRecordApplier.h"
#include "services/config/GoButtonHcOptionConfig.h"
#include "services/config/TrophyRoadRewardsVariantRemoteApplier.h"
#include "services/config/UpgradeRoomRemoteApplier.h"

namespace hw::services {

namespace {

// Returns the reason for a refusal, or an empty string to accept: a price of -1 is refused, 0
// passes. dailyLimit goes unchecked because 0 or less means no cap.
std::string CheckGoButtonHcOption(const GoButtonHcOptionConfig& config) {
    if (config.hardCurrencyPrice < 0)
        return "hardCurrencyPrice " + std::to_string(config.hardCurrencyPrice) + " is negative";
    // Infinity is refused as well as NaN; zero and negative hours pass, since they stand for 12
    // hours.
    if (!std::isfinite(config.resetDurationHours)) return "resetDurationHours is not a number";
    return {};
}

}  // namespace

std::vector<std::shared_ptr<IRemoteApplier>> CreateServicesRemoteAppliers() {
    return {
        std::make_shared<CheckedRecordApplier<GoButtonHcOptionConfig>>(
            "hc_option_in_go_button", GoButtonHcOptionConfig{}, CheckGoButtonHcOption),
        std::make_shared<TrophyRoadRewardsVariantRemoteApplier>(),
        std::make_shared<UpgradeRoomRemoteApplier>(),
        std::make_shared<BoolRemoteApplier>(AdBlockerController::kBannerDisableAfterIapKey,
                                            AdBlockerController::kBannerDisableAfterIapDefault),
    };
}

}  // namespace hw::services
