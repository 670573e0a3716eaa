/*
 * Checks the authored interstitial pacing values once loaded, replaces bad ones with the struct's
 * defaults, then publishes the start house to its observers.
 */
#include "services/ads/GameIntersSettings.h"

#include <cmath>
#include <string>
#include <type_traits>

#include "platform/runtime/Log.h"

namespace hw::services {

namespace {

template <class T>
void KeepInRange(T& value, T min, T fallback, const char* field) {
    // The negated comparison also catches NaN, which fails every comparison; the finite check adds
    // positive infinity for floating-point fields. A bad value goes to the default, not to the
    // minimum: a cooldownSeconds of 0.5 becomes 120, not 1.
    if (!(value >= min) || (std::is_floating_point_v<T> && !std::isfinite(static_cast<double>(value)))) {
        platform::Log::Warning(std::string("[GameIntersSettings] ") + field + " out of range; " +
                               std::to_string(fallback) + " is used");
        value = fallback;
    }
}

}  // namespace

void GameIntersSettings::Initialize() {
    const GameIntersSettings defaults;
    KeepInRange(houseStartIndex, 1, defaults.houseStartIndex, "houseStartIndex");
    KeepInRange(firstCooldownSeconds, 0.0f, defaults.firstCooldownSeconds, "firstCooldownSeconds");
    KeepInRange(cooldownSeconds, 1.0f, defaults.cooldownSeconds, "cooldownSeconds");
    KeepInRange(firstHouseRunCap, 0, defaults.firstHouseRunCap, "firstHouseRunCap");
    KeepInRange(rewardMoney, 0, defaults.rewardMoney, "rewardMoney");
    // Published after the checks, so observers get the corrected number: an authored 0 arrives as
    // 2. SetHouseStartIndex changes only this property, so running Initialize again puts the
    // authored value back.
    houseStartIndex_->SetValue(houseStartIndex);
}

}  // namespace hw::services
