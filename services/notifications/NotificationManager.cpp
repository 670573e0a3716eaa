/*
 * Keeps one pending request per notification id and rebuilds the device's schedule from that list
 * whenever it changes. Setup loads the saved list and hooks pause and quit; Register and
 * Unregister edit the list and reschedule; Flush drops the requests that are due, reschedules and
 * saves. Flush is the one place that writes the list to the preferences, so an edit is not stored
 * until the next pause, quit or explicit flush. The static Notifications calls forward to the
 * current manager once it is set up.
 */
#include "services/notifications/NotificationManager.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/NotificationsSdk.h"
#include "platform/ui/LocalizedString.h"

namespace hw::services {

NotificationManager::NotificationManager(Clock utcNow, std::vector<NotificationData> data,
                                         NotificationSchedulePolicy policy)
    : utcNow_(std::move(utcNow)), data_(std::move(data)), policy_(policy) {
    s_instance = this;
}

NotificationManager::~NotificationManager() {
    Dispose();
    // A newer manager may have taken the static pointer already; it is cleared only if it still
    // points here.
    if (s_instance == this) s_instance = nullptr;
}

// The result is compared with UTC trigger ticks, so an injected clock must return UTC too.
platform::DateTime NotificationManager::Now() const {
    return utcNow_ ? utcNow_() : platform::DeviceClock::Current().UtcNow();
}

void NotificationManager::Setup(std::function<void()> onReady) {
    if (!initialized_) {
        platform::NotificationsSdk& sdk = platform::NotificationsSdk::Instance();
        sdk.RegisterChannel({kChannelId, "Game", "Reminders of the game"});
        sdk.RequestPermission();
        // Has to come before the hooks below: a Flush that ran first would overwrite the saved
        // list with an empty one.
        LoadPending();
        pauseId_ = platform::Application::pauseChanged().Add([this](bool paused) {
            if (paused) Flush();
        });
        quitId_ = platform::Application::quitting().Add([this] { Flush(); });
        initialized_ = true;
    }
    // Runs on a repeated Setup as well, so a later caller also gets its callback.
    if (onReady) onReady();
}

void NotificationManager::Dispose() {
    if (!initialized_) return;
    // Both handlers capture this, so they must go before the object does. The device's schedule is
    // left as it is, and nothing is saved here.
    platform::Application::pauseChanged().Remove(pauseId_);
    platform::Application::quitting().Remove(quitId_);
    initialized_ = false;
}

const NotificationData* NotificationManager::DataFor(std::int32_t id) const {
    auto it = std::find_if(data_.begin(), data_.end(),
                           [id](const NotificationData& d) { return static_cast<std::int32_t>(d.id) == id; });
    return it == data_.end() ? nullptr : &*it;
}

void NotificationManager::LoadPending() {
    pending_.clear();
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(kPendingKey)) return;
    std::vector<PendingNotification> saved;
    // Parsing goes into a local list, so unreadable text leaves pending_ empty rather than partly
    // filled.
    if (!platform::TryParse(prefs.GetString(kPendingKey), saved)) {
        platform::Log::Warning(std::string("[Notifications] ") + kPendingKey +
                               " is not a list of requests; ignored");
        return;
    }
    // A request for an id without data, or a second one for the same id, is dropped.
    for (const PendingNotification& request : saved) {
        if (!DataFor(request.id)) continue;
        if (std::any_of(pending_.begin(), pending_.end(),
                        [&](const PendingNotification& p) { return p.id == request.id; }))
            continue;
        pending_.push_back(request);
    }
}

void NotificationManager::Register(NotificationId id, platform::DateTime triggerAtUtc) {
    const auto number = static_cast<std::int32_t>(id);
    // Reschedule dereferences the result of DataFor without a test; this check and the one in
    // LoadPending keep ids without data out of pending_.
    if (!DataFor(number)) return;
    PendingNotification request{number, triggerAtUtc.Ticks()};
    // A second request for an id replaces the first one's trigger time, so an id occurs at most
    // once in the list.
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [number](const PendingNotification& p) { return p.id == number; });
    if (it == pending_.end()) {
        pending_.push_back(request);
    } else {
        *it = request;
    }
    Reschedule();
}

void NotificationManager::Unregister(NotificationId id) {
    const auto number = static_cast<std::int32_t>(id);
    std::erase_if(pending_, [number](const PendingNotification& p) { return p.id == number; });
    Reschedule();
}

void NotificationManager::Flush() {
    const std::int64_t now = Now().Ticks();
    // A trigger exactly at now counts as due, which matches the strict comparison in Reschedule.
    std::erase_if(pending_, [now](const PendingNotification& p) { return p.triggerAtUtcTicks <= now; });
    Reschedule();
    platform::Preferences::Current().SetString(kPendingKey, platform::Dump(pending_));
}

// Pushes firing times back where needed to respect the quiet period and the cool-down. With a
// quiet period of 10 minutes, a cool-down of 60 and ordinary triggers 5, 30 and 200 minutes from
// now, they fire after 10, 70 and 200 minutes.
void NotificationManager::Reschedule() {
    const std::int64_t now = Now().Ticks();
    std::vector<PendingNotification> order;
    for (const PendingNotification& p : pending_)
        if (p.triggerAtUtcTicks > now) order.push_back(p);
    // Time order lets an earlier request push back the later ones, and makes maxScheduled cut off
    // the latest. Equal times keep their order in pending_.
    std::stable_sort(order.begin(), order.end(),
                     [](const PendingNotification& a, const PendingNotification& b) {
                         return a.triggerAtUtcTicks < b.triggerAtUtcTicks;
                     });

    platform::NotificationsSdk& sdk = platform::NotificationsSdk::Instance();
    // Without this, a request removed or moved in pending_ could still fire at its old time.
    sdk.CancelAll();
    const std::int64_t quietEnd = now + policy_.quietPeriod.Ticks();
    std::int64_t nextOrdinary = quietEnd;
    int scheduled = 0;
    for (const PendingNotification& request : order) {
        if (scheduled >= policy_.maxScheduled) break;
        const NotificationData* data = DataFor(request.id);
        std::int64_t at = std::max(request.triggerAtUtcTicks, quietEnd);
        // A special request is neither delayed by the cool-down nor starts one for others, but the
        // quiet period above still holds for it.
        if (!data->isSpecialPriority) {
            at = std::max(at, nextOrdinary);
            nextOrdinary = at + policy_.cooldown.Ticks();
        }
        platform::ScheduledNotification notification;
        notification.id = request.id;
        notification.channelId = kChannelId;
        // The texts are resolved now, so a scheduled notification keeps this wording until the
        // next Reschedule.
        notification.title = platform::LocalizedString(kStringTable, data->titleEntry).GetLocalizedString();
        notification.text = platform::LocalizedString(kStringTable, data->bodyEntry).GetLocalizedString();
        notification.fireTimeUtc = platform::DateTime(at, platform::DateTimeKind::Utc);
        // Only accepted notifications count toward maxScheduled, so a refused one leaves its place
        // to a later request, though the gap it added to nextOrdinary remains.
        if (sdk.Schedule(std::move(notification))) ++scheduled;
    }
}

namespace {

// The set-up service, or nullptr with the warning the game's requests get before it exists.
NotificationManager* ReadyManager() {
    NotificationManager* manager = NotificationManager::Instance();
    if (manager && manager->IsInitialized()) return manager;
    platform::Log::Warning(Notifications::kNotInitializedWarning);
    return nullptr;
}

}  // namespace

void Notifications::RegisterPendingNotification(NotificationId id, platform::DateTime triggerAtUtc) {
    if (NotificationManager* manager = ReadyManager()) manager->Register(id, triggerAtUtc);
}

void Notifications::UnregisterPendingNotification(NotificationId id) {
    if (NotificationManager* manager = ReadyManager()) manager->Unregister(id);
}

void Notifications::Flush() {
    // Tests the manager directly instead of through ReadyManager, so a flush before Setup does
    // nothing and logs no warning.
    if (NotificationManager* manager = NotificationManager::Instance(); manager && manager->IsInitialized())
        manager->Flush();
}

}  // namespace hw::services
