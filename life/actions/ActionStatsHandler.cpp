/*
 * Decides whether an action may pay out its stat rewards, pays them, and keeps the remaining uses
 * and the cooldown in Preferences. Initialize must come first, as it makes the keys and the timer
 * and loads the saved values. After that a caller asks CanApplyStats, which may also refill the
 * uses, and on true calls ApplyStatsAndStartCooldown, which does not check again.
 */
#include "life/actions/ActionStatsHandler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/economy/StatItemsApplier.h"
#include "core/time/PackedUtcTicks.h"
#include "core/time/TimeProviderRegistry.h"
#include "core/time/Timer.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"

namespace hw::life {

namespace {

// A range with one whole number in it draws nothing, so the seeded sequence the rest of the game reads
// is the same with or without these actions.
std::int32_t Draw(IntRange range) {
    // The subtraction is done in 64 bits so that bounds far apart cannot overflow. The range (3,
    // 4) gives 3, and a reversed one such as (5, 2) gives 5.
    if (static_cast<std::int64_t>(range.y) - range.x <= 1) return range.x;
    return platform::Random::Range(range.x, range.y);
}

}  // namespace

void ActionStatsHandler::Initialize(const std::string& actionAnalyticsId,
                                    std::shared_ptr<core::StatItemsApplier> applier) {
    applier_ = std::move(applier);
    if (actionAnalyticsId.empty()) {
        platform::Log::Error("ActionAnalyticsId is not set, cannot initialize stats handler.");
        return;
    }
    timerKey_ = actionAnalyticsId + "_timer";
    usagesKey_ = actionAnalyticsId + "_usages";
    if (hasStatsCooldown) {
        if (auto provider = core::TimeProviderRegistry::Provider())
            timer_ = std::make_shared<core::Timer>(provider);
        LoadTimer();
        // A cooldown that ran out while the game was closed refills the uses here. With no saved
        // timer, or an unreadable one, the earliest date counts as run out, so the uses are drawn
        // anew then too.
        if (timer_ && timer_->IsExpired()) {
            usagesLeft_ = GetRandomMaxUsages();
            SaveUsages();
            return;
        }
    }
    LoadUsages();
}

void ActionStatsHandler::LoadTimer() {
    if (!timer_) return;
    const platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(timerKey_)) {
        timer_->SetExpiryUtc(platform::DateTime::MinValue());
        return;
    }
    const std::string text = prefs.GetString(timerKey_);
    std::optional<platform::DateTime> expiry = core::PackedUtcTicks::UnpackDate(text);
    if (!expiry) {
        platform::Log::Error("Failed to load and parse timer data for key '" + timerKey_ +
                             "'. Resetting timer. Error: '" + text + "' is not a packed date");
        timer_->SetExpiryUtc(platform::DateTime::MinValue());
        return;
    }
    timer_->SetExpiryUtc(*expiry);
}

void ActionStatsHandler::SaveTimer() {
    if (!timer_) return;
    platform::Preferences::Current().SetString(timerKey_, core::PackedUtcTicks::Pack(timer_->ExpiryUtc()));
}

void ActionStatsHandler::LoadUsages() {
    const platform::Preferences& prefs = platform::Preferences::Current();
    usagesLeft_ = prefs.HasKey(usagesKey_) ? prefs.GetInt(usagesKey_) : GetRandomMaxUsages();
}

void ActionStatsHandler::SaveUsages() {
    // The key is empty when Initialize got no analytics id; the count then stays in memory.
    if (usagesKey_.empty()) return;
    platform::Preferences::Current().SetInt(usagesKey_, usagesLeft_);
}

std::int32_t ActionStatsHandler::GetRandomMaxUsages() const {
    return Draw(maxUsages);
}

bool ActionStatsHandler::CanApplyStats() {
    if (hasUsagesRestrictions && usagesLeft_ <= 0) {
        // Used-up uses come back here only once a cooldown has run out; without a cooldown they
        // stay used up. While uses remain, a running cooldown does not block the rewards.
        if (!hasStatsCooldown || !timer_ || !timer_->IsExpired()) return false;
        usagesLeft_ = GetRandomMaxUsages();
        SaveUsages();
    }
    if (hasStatsCooldown && !timer_) {
        platform::Log::Error("Cooldown timer is not initialized. Make sure to call Initialize().");
        return false;
    }
    return true;
}

void ActionStatsHandler::ApplyStatsAndStartCooldown(const platform::Vector3* applyPoint, bool isScenePos) {
    ApplyStats(applyPoint, isScenePos);
    if (hasUsagesRestrictions) {
        usagesLeft_ = std::max(0, usagesLeft_ - 1);
        SaveUsages();
    }
    if (!hasStatsCooldown) return;
    if (!timer_) {
        platform::Log::Error("Cooldown timer is not initialized. Make sure to call Initialize().");
        return;
    }
    // A running cooldown is not extended by further uses: with a cooldown of one hour and uses at
    // 0, 20 and 40 minutes, it still ends at 60.
    if (!timer_->IsExpired()) return;
    timer_->SetRemainingTime(cooldown.TimeSpan());
    SaveTimer();
}

void ActionStatsHandler::ApplyStats(const platform::Vector3* applyPoint, bool isScenePos) {
    if (statsToApply.empty() || !applyPoint || !applier_) return;
    for (const StatDataToApply& stat : statsToApply)
        applier_->ApplyShopItemData(kPlacement, stat.itemType, Draw(stat.itemRandomRange), *applyPoint, {},
                                    isScenePos);
}

}  // namespace hw::life
