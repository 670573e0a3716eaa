#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Json.h"
#include "services/notifications/NotificationData.h"

namespace hw::services {

// One requested notification, as saved under "PendingNotifications_v1".
struct PendingNotification {
    std::int32_t id = 0;
    std::int64_t triggerAtUtcTicks = 0;
};
HW_JSON_RECORD(PendingNotification, id, triggerAtUtcTicks)

// How requests become the device's schedule.
struct NotificationSchedulePolicy {
    platform::TimeSpan quietPeriod = platform::TimeSpan::FromMinutes(30);  // nothing sooner after a flush
    platform::TimeSpan cooldown = platform::TimeSpan::FromHours(1);        // between two ordinary ones
    int maxScheduled = 6;
};

// The local-notification service: one pending request per id, turned into the device's schedule (and
// saved) when the application pauses or quits. Set up once; before that the game's requests are refused.
class NotificationManager {
  public:
    static constexpr const char* kPendingKey = "PendingNotifications_v1";
    static constexpr const char* kChannelId = "game_notifications_channel";
    static constexpr const char* kStringTable = "UITable";

    using Clock = std::function<platform::DateTime()>;

    // utcNow: the clock the schedule is measured against (the device clock without one).
    explicit NotificationManager(Clock utcNow = nullptr,
                                 std::vector<NotificationData> data = DefaultNotificationData(),
                                 NotificationSchedulePolicy policy = {});
    ~NotificationManager();
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;
    static NotificationManager* Instance() { return s_instance; }

    // Starts the service once (channel, permission, the saved requests) and calls back when it is ready,
    // at once when it already is.
    void Setup(std::function<void()> onReady = nullptr);
    void Dispose();
    bool IsInitialized() const { return initialized_; }

    // A new request for an id replaces the older one; an id without data is ignored.
    void Register(NotificationId id, platform::DateTime triggerAtUtc);
    void Unregister(NotificationId id);
    // Drops the requests that are due, schedules the rest on the device and saves them.
    void Flush();

    const std::vector<PendingNotification>& Pending() const { return pending_; }

  private:
    const NotificationData* DataFor(std::int32_t id) const;
    void LoadPending();
    void Reschedule();
    platform::DateTime Now() const;

    static inline NotificationManager* s_instance = nullptr;
    Clock utcNow_;
    std::vector<NotificationData> data_;
    NotificationSchedulePolicy policy_;
    std::vector<PendingNotification> pending_;
    bool initialized_ = false;
    platform::EngineEvent<bool>::Id pauseId_{};
    platform::EngineEvent<>::Id quitId_{};
};

// The static entry of the game's code to the notification service, which may not exist yet.
class Notifications {
  public:
    static constexpr const char* kNotInitializedWarning =
        "[Notifications] Service not initialized. Cannot register notification.";

    static void RegisterPendingNotification(NotificationId id, platform::DateTime triggerAtUtc);
    static void UnregisterPendingNotification(NotificationId id);
    static void Flush();
};

}  // namespace hw::services
