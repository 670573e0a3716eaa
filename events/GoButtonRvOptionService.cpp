/*
 * Keeps a count of uses and the end of a cool-down in step with the remote config, the game clock
 * and the saved preferences. The constructor loads the saved state and then subscribes to the
 * config and to a repeating tick; both handlers, like Load, run CheckReset before UpdateCap, so an
 * expired cool-down refills the count before the cap is judged. A limit of zero or less means no
 * limit: nothing is counted and nothing is capped.
 */
#include "events/GoButtonRvOptionService.h"

#include <string>

#include "core/time/TimeProviderRegistry.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "services/config/IConfigService.h"

namespace hw::events {

namespace {

// The saved expiry as "2026-01-31T20:15:00.0000000Z".
std::string ExpiryText(platform::DateTime expiry) {
    return expiry.SpecifyKind(platform::DateTimeKind::Utc).ToIsoString();
}

}  // namespace

// Load has to come before the subscriptions: a config handled earlier would find 0 uses, and
// CheckReset could then refill and save over the stored count.
GoButtonRvOptionService::GoButtonRvOptionService(std::shared_ptr<services::IConfigService> configService)
    : cooldownTimer_(core::TimeProviderRegistry::Provider()) {
    s_instance = this;
    Load();
    if (configService)
        configService->GetConfig<Config>(kRemoteKey)
            .Subscribe([this](const Config& config) { OnConfig(config); })
            .AddTo(subscriptions_);
    // The tick lifts the cap when the cool-down ends while nothing else happens.
    platform::Observables::Interval(1.0, true)
        .Subscribe([this](std::int64_t) { Tick(); })
        .AddTo(subscriptions_);
}

// The subscribed lambdas capture this, so they are dropped first. The instance pointer is cleared
// only if no newer service has taken it over.
GoButtonRvOptionService::~GoButtonRvOptionService() {
    Dispose();
    if (s_instance == this) s_instance = nullptr;
}

void GoButtonRvOptionService::Dispose() {
    subscriptions_.Clear();
}

bool GoButtonRvOptionService::IsFeatureEnabled() const {
    return currentConfig_.Value().isEnabled;
}

int GoButtonRvOptionService::HardCurrencyPrice() const {
    return currentConfig_.Value().hardCurrencyPrice;
}

int GoButtonRvOptionService::DailyLimit() const {
    return currentConfig_.Value().dailyLimit;
}

// Zero or negative hours fall back to the default: 0 gives 12 hours, 0.5 gives 30 minutes.
platform::TimeSpan GoButtonRvOptionService::ResetDuration() const {
    const float hours = currentConfig_.Value().resetDurationHours;
    return platform::TimeSpan::FromHours(hours > 0 ? hours : kDefaultResetHours);
}

// An expiry that does not read back counts as long past: the uses come back at the next check.
void GoButtonRvOptionService::Load() {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (prefs.HasKey(InitializedKey)) {
        remainingUses_.SetValue(prefs.GetInt(RemainingUsesKey, DailyLimit()));
        ClampToLimit();
    } else {
        // InitializedKey stays unset here, so the first config to arrive still sets the count to
        // its own limit.
        remainingUses_.SetValue(DailyLimit());
    }
    const std::optional<platform::DateTime> expiry =
        platform::DateTime::ParseIso(prefs.GetString(CooldownExpiryKey));
    cooldownTimer_.SetExpiryUtc(expiry ? expiry->ToUniversalTime() : platform::DateTime::MinValue());
    CheckReset();
    UpdateCap();
}

void GoButtonRvOptionService::OnConfig(const Config& config) {
    // Stored first, because DailyLimit and IsFeatureEnabled, used by the steps below, read from
    // it.
    currentConfig_.SetValueAndForceNotify(config);
    platform::Preferences& prefs = platform::Preferences::Current();
    if (prefs.HasKey(InitializedKey)) {
        ClampToLimit();
    } else {
        remainingUses_.SetValue(config.dailyLimit);
        // Set ahead of Save, whose flush then covers this mark together with the count and the
        // expiry.
        prefs.SetInt(InitializedKey, 1);
        Save();
    }
    CheckReset();
    UpdateCap();
}

// A lowered limit lowers the uses left; a raised one does not raise them.
void GoButtonRvOptionService::ClampToLimit() {
    // With 5 uses left, a new limit of 3 leaves 3; a later limit of 8 still leaves 3.
    if (DailyLimit() > 0 && remainingUses_.Value() > DailyLimit()) {
        remainingUses_.SetValue(DailyLimit());
        Save();
    }
}

// Refills only an empty count: with 2 of 5 uses left, the count stays at 2 however much time
// passes.
void GoButtonRvOptionService::CheckReset() {
    if (DailyLimit() > 0 && cooldownTimer_.IsExpired() && remainingUses_.Value() <= 0) {
        remainingUses_.SetValue(DailyLimit());
        cooldownTimer_.SetRemainingTime(platform::TimeSpan::Zero());
        Save();
        UpdateCap();
    }
}

void GoButtonRvOptionService::UpdateCap() {
    isCapped_.SetValue(IsFeatureEnabled() && DailyLimit() > 0 && remainingUses_.Value() <= 0 &&
                       !cooldownTimer_.IsExpired());
}

void GoButtonRvOptionService::RecordRvUsed() {
    if (DailyLimit() <= 0) return;
    // Settles a cool-down that ended since the last tick: with a limit of 3 and 0 left, the count
    // becomes 3 and this use makes it 2. If the cool-down still runs, the count stays 0 and the
    // use is ignored.
    CheckReset();
    if (remainingUses_.Value() <= 0) return;
    remainingUses_.SetValue(remainingUses_.Value() - 1);
    if (remainingUses_.Value() == 0) cooldownTimer_.SetRemainingTime(ResetDuration());
    Save();
    UpdateCap();
}

void GoButtonRvOptionService::Tick() {
    if (DailyLimit() > 0) {
        CheckReset();
        UpdateCap();
    } else if (isCapped_.Value()) {
        isCapped_.SetValue(false);
    }
}

// The count and the expiry are written as a pair. A stored count of 0 without its expiry would
// read back as a finished cool-down and refill at the next load.
void GoButtonRvOptionService::Save() {
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetInt(RemainingUsesKey, remainingUses_.Value());
    prefs.SetString(CooldownExpiryKey, ExpiryText(cooldownTimer_.ExpiryUtc()));
    (void)prefs.Save();
}

}  // namespace hw::events
