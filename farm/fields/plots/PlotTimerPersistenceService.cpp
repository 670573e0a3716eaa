/*
 * Keeps one timer per plot, keyed by field type and id, and mirrors them to a preferences record.
 * Each public method calls Load first, which reads the record on the first call only, so callers
 * need no set-up step. Expiries are stored as instants rather than time left, so growth goes on
 * while the game is closed.
 */
#include "farm/fields/plots/PlotTimerPersistenceService.h"

#include "core/time/TimeProviderRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"

namespace hw::farm {

PlotTimerPersistenceService::PlotTimerPersistenceService(std::shared_ptr<core::ITimeProvider> timeProvider)
    : timeProvider_(timeProvider ? std::move(timeProvider) : core::TimeProviderRegistry::Provider()) {}

void PlotTimerPersistenceService::Load() const {
    if (loaded_) return;
    // Set before the record is read, so a missing or unreadable one is not tried and logged again
    // at each call.
    loaded_ = true;
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(kKey)) return;
    PlotTimersSaveData data;
    if (!platform::TryParse(prefs.GetString(kKey), data)) {
        platform::Log::Error(std::string("[PlotTimerPersistenceService] '") + kKey +
                             "' is unreadable; the growing plots start their timers again");
        return;
    }
    for (const PlotTimerSaveEntry& entry : data.timers) {
        auto expiry = platform::DateTime::ParseIso(entry.expiryUtc);
        if (!expiry) {
            platform::Log::Warning(
                platform::Format("[PlotTimerPersistenceService] timer of plot {0} ({1}) has no readable "
                                 "instant '{2}'; dropped",
                                 entry.id, static_cast<std::int32_t>(entry.fieldType), entry.expiryUtc));
            continue;
        }
        auto timer = std::make_shared<core::Timer>(timeProvider_);
        timer->SetExpiryUtc(*expiry);
        // If two entries name the same plot, the later one wins.
        timers_[{entry.fieldType, entry.id}] = std::move(timer);
    }
}

void PlotTimerPersistenceService::Save() const {
    PlotTimersSaveData data;
    // The map key is field type then id, while the entry lists id first, hence the swapped order.
    for (const auto& [key, timer] : timers_)
        data.timers.push_back({key.second, key.first, timer->ExpiryUtc().ToIsoString()});
    platform::Preferences::Current().SetString(kKey, platform::Dump(data));
}

bool PlotTimerPersistenceService::HasTimer(int id, core::PlotFieldType fieldType) const {
    Load();
    return timers_.contains({fieldType, id});
}

std::shared_ptr<core::Timer> PlotTimerPersistenceService::Get(int id, core::PlotFieldType fieldType,
                                                              platform::TimeSpan duration) {
    Load();
    // Indexing inserts an empty slot for an unknown plot, which is how a new timer is recognised.
    // The slot must be filled before Save, which dereferences every timer in the map. The duration
    // counts only for a new timer.
    auto& slot = timers_[{fieldType, id}];
    if (!slot) {
        slot = std::make_shared<core::Timer>(timeProvider_);
        slot->SetRemainingTime(duration);
        Save();
    }
    return slot;
}

// Unlike Get, asking here never creates a timer; an unknown plot gives nullopt.
std::optional<platform::DateTime> PlotTimerPersistenceService::ExpiryUtc(
    int id, core::PlotFieldType fieldType) const {
    Load();
    auto it = timers_.find({fieldType, id});
    if (it == timers_.end()) return std::nullopt;
    return it->second->ExpiryUtc();
}

void PlotTimerPersistenceService::Remove(int id, core::PlotFieldType fieldType) {
    Load();
    // The record is rewritten only if a timer was really removed, so clearing a plot without one
    // costs no write.
    if (timers_.erase({fieldType, id}) > 0) Save();
}

}  // namespace hw::farm
