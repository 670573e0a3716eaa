/*
 * Keeps each timer in two places, a cache in memory and an expiry text in the preferences. Get
 * fills the cache from the store, while Offset and Save write the cached timer back and do nothing
 * for an id that is not cached.
 */
#include "farm/orders/crops/pool/PersistentTimerService.h"

#include <algorithm>

#include "core/time/TimeProviderRegistry.h"
#include "core/time/Timer.h"
#include "platform/runtime/Preferences.h"

namespace hw::farm {

PersistentTimerService::PersistentTimerService() : timeProvider_(core::TimeProviderRegistry::Provider()) {}

bool PersistentTimerService::HasTimer(const std::string& id) const {
    platform::Preferences& prefs = platform::Preferences::Current();
    return prefs.HasKey(id) && !prefs.GetString(id, "").empty();
}

std::shared_ptr<core::ITimer> PersistentTimerService::Get(const std::string& id,
                                                          platform::TimeSpan duration) {
    if (auto it = timers_.find(id); it != timers_.end()) return it->second;
    auto timer = std::make_shared<core::Timer>(timeProvider_);
    platform::Preferences& prefs = platform::Preferences::Current();
    std::optional<platform::DateTime> stored;
    if (prefs.HasKey(id)) stored = platform::DateTime::ParseIso(prefs.GetString(id, ""));
    // A stored expiry wins over duration; a missing or unreadable one is replaced by a full new
    // duration.
    if (stored) {
        timer->SetExpiryUtc(*stored);
    } else {
        timer->SetRemainingTime(duration);
        Write(id, *timer);
    }
    timers_[id] = timer;
    return timer;
}

void PersistentTimerService::Remove(const std::string& id) {
    // Holders of the old timer keep a working object, but the next Get no longer returns it.
    timers_.erase(id);
    platform::Preferences::Current().DeleteKey(id);
}

void PersistentTimerService::Offset(const std::string& id, platform::TimeSpan delta) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    const platform::DateTime now = timeProvider_->UtcNow();
    // With 10 minutes left, a delta of minus 15 sets the expiry to now, not 5 minutes ago.
    it->second->SetExpiryUtc(std::max(it->second->ExpiryUtc() + delta, now));
    Write(id, *it->second);
}

void PersistentTimerService::Save(const std::string& id) {
    if (auto it = timers_.find(id); it != timers_.end()) Write(id, *it->second);
}

void PersistentTimerService::Write(const std::string& id, const core::ITimer& timer) const {
    platform::Preferences::Current().SetString(id, timer.ExpiryUtc().ToIsoString());
}

}  // namespace hw::farm
