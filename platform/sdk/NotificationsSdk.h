#pragma once

#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/sdk/SdkEvent.h"

namespace hw::platform {

enum class NotificationPermission { NotDetermined, Granted, Denied };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTimeUtc;
};

// The device's local notifications: channels, the permission, and a schedule by id. Nothing is shown;
// the front end lists the schedule.
class NotificationsSdk {
  public:
    static NotificationsSdk& Instance();
    void Reset() { *this = NotificationsSdk(); }

    void RegisterChannel(NotificationChannel channel);
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

    NotificationPermission Permission() const { return permission_; }
    // The answer the "player" gives when asked (tests and the front end set it).
    void SetPermissionAnswer(NotificationPermission answer) { answer_ = answer; }
    void RequestPermission();
    SdkEvent<NotificationPermission> onPermissionResult;

    // Replaces any notification with the same id. Refused (false) without permission or channel.
    bool Schedule(ScheduledNotification notification);
    void Cancel(int id);
    void CancelAll() { scheduled_.clear(); }
    // Sorted by fire time, then id.
    std::vector<ScheduledNotification> Scheduled() const;
    const ScheduledNotification* Find(int id) const;

  private:
    std::vector<NotificationChannel> channels_;
    NotificationPermission permission_ = NotificationPermission::NotDetermined;
    NotificationPermission answer_ = NotificationPermission::Granted;
    std::vector<ScheduledNotification> scheduled_;
};

}  // namespace hw::platform
