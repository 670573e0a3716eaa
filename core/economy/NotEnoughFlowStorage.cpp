/*
 * Counts refills in one stored JSON record and clears it once the period has ended. Both public
 * methods run the reset check before they use the count, so an expired period is dropped on the
 * next access rather than by a timer.
 */
#include "core/economy/NotEnoughFlowStorage.h"

#include <optional>

#include "platform/engine/Math.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Preferences.h"

namespace hw::core {

NotEnoughFlowStorage::NotEnoughFlowStorage() {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(Key)) return;
    Data loaded;
    // Parsed into a local first, so a failed parse or a negative count leaves data_ at its
    // defaults.
    if (platform::TryParse(prefs.GetString(Key), loaded, nullptr, Key) && loaded.viewCount >= 0)
        data_ = loaded;
}

void NotEnoughFlowStorage::ResetIfDue() {
    // Below the cap no end time is set, so the count does not expire.
    if (data_.nextResetTime.empty()) return;
    const std::optional<platform::DateTime> resetAt = platform::DateTime::ParseIso(data_.nextResetTime);
    if (resetAt && platform::DeviceClock::Current().UtcNow() < *resetAt) return;
    // Passed, or text that cannot be read.
    data_ = Data{};
    Save();
}

std::int32_t NotEnoughFlowStorage::ViewCount() {
    ResetIfDue();
    return data_.viewCount;
}

void NotEnoughFlowStorage::IncrementViewCount(std::int32_t capping, std::int32_t resetHours) {
    ResetIfDue();
    data_.viewCount = platform::SaturatingAdd(data_.viewCount, 1);
    // With a cap of 3 and 24 hours, the third refill sets the end 24 hours ahead; further refills
    // do not move it.
    if (data_.viewCount >= capping && data_.nextResetTime.empty()) {
        const platform::DateTime resetAt =
            platform::DeviceClock::Current().UtcNow() + platform::TimeSpan::FromHours(resetHours);
        data_.nextResetTime = resetAt.ToIsoString();
    }
    Save();
}

void NotEnoughFlowStorage::Save() const {
    platform::Preferences::Current().SetString(Key, platform::Dump(data_));
}

}  // namespace hw::core
