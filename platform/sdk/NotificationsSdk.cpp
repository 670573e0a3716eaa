/*
 * Keeps channels, the permission and a schedule with at most one entry per id. The channel must be
 * registered and the permission granted before Schedule accepts a notification. A refusal is
 * logged and leaves the schedule as it was.
 */
#include "platform/sdk/NotificationsSdk.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace hw::platform {

NotificationsSdk& NotificationsSdk::Instance() {
    static NotificationsSdk sdk;
    return sdk;
}

void NotificationsSdk::RegisterChannel(NotificationChannel channel) {
    // Registering an id again replaces that channel in place, so ids stay unique and the order
    // holds.
    for (auto& c : channels_) {
        if (c.id == channel.id) {
            c = std::move(channel);
            return;
        }
    }
    channels_.push_back(std::move(channel));
}

void NotificationsSdk::RequestPermission() {
    // The answer counts only while the permission is undecided. Later requests raise the stored
    // result again, so a caller waiting for the event still hears back.
    if (permission_ == NotificationPermission::NotDetermined) permission_ = answer_;
    onPermissionResult.Raise(permission_);
}

bool NotificationsSdk::Schedule(ScheduledNotification notification) {
    if (permission_ != NotificationPermission::Granted) {
        Log::Warning("[Notifications] Not scheduled without permission: id " +
                     std::to_string(notification.id));
        return false;
    }
    bool known = std::any_of(channels_.begin(), channels_.end(),
                             [&](const NotificationChannel& c) { return c.id == notification.channelId; });
    if (!known) {
        Log::Warning("[Notifications] Unknown channel '" + notification.channelId + "' for id " +
                     std::to_string(notification.id));
        return false;
    }
    // Comes after both checks, so a refused notification does not remove the one already scheduled
    // under its id.
    Cancel(notification.id);
    scheduled_.push_back(std::move(notification));
    return true;
}

void NotificationsSdk::Cancel(int id) {
    std::erase_if(scheduled_, [id](const ScheduledNotification& n) { return n.id == id; });
}

std::vector<ScheduledNotification> NotificationsSdk::Scheduled() const {
    // Sorts a copy, leaving scheduled_ in insertion order.
    auto list = scheduled_;
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a.fireTimeUtc != b.fireTimeUtc ? a.fireTimeUtc < b.fireTimeUtc : a.id < b.id;
    });
    return list;
}

// The pointer refers into scheduled_, so scheduling or cancelling can invalidate it.
const ScheduledNotification* NotificationsSdk::Find(int id) const {
    for (const auto& n : scheduled_)
        if (n.id == id) return &n;
    return nullptr;
}

}  // namespace hw::platform
