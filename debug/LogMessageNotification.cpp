/*
 * Turns log entries into toasts. Awake registers a Sink with the log; the Sink passes each entry
 * to OnLogMessage, which finds the toast record for its level, raises the counter and restarts the
 * timer that zeroes it. Running timers hold pointers to the records inside notificationsData, so
 * that vector must not be resized while one is pending.
 */
#include "debug/LogMessageNotification.h"

#include <atomic>

#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Text.h"

namespace hw::debug {

// Hands the log's messages to the toasts on the main thread; a message written elsewhere waits for the
// next frame.
class LogMessageNotification::Sink final : public platform::ILogSink,
                                           public std::enable_shared_from_this<Sink> {
  public:
    explicit Sink(LogMessageNotification* owner) : owner_(owner) {}
    void Write(const platform::LogEntry& entry) override {
        if (!owner_.load()) return;
        platform::FrameLoop* loop = platform::FrameLoop::Current();
        // Without a frame loop there is no queue to post to, so the entry is delivered on the
        // calling thread.
        if (!loop || loop->IsMainThread()) {
            Deliver(entry);
            return;
        }
        // The entry is copied because the reference ends with this call. The weak pointer turns
        // the task into a no-op when the Sink is gone by the next frame.
        loop->PostToMainThread([self = weak_from_this(), entry] {
            if (auto sink = self.lock()) sink->Deliver(entry);
        });
    }
    void Detach() { owner_.store(nullptr); }

  private:
    // Reads owner_ afresh, since Detach may have run between the post and the frame that delivers
    // it.
    void Deliver(const platform::LogEntry& entry) {
        if (LogMessageNotification* owner = owner_.load()) owner->OnLogMessage(entry);
    }

    std::atomic<LogMessageNotification*> owner_;
};

void LogMessageNotification::Awake() {
    instance_ = this;
    for (const NotificationData& data : notificationsData)
        if (data.toastObject) data.toastObject->SetActive(false);
    sink_ = std::make_shared<Sink>(this);
    platform::Log::AddSink(sink_);
}

void LogMessageNotification::OnDestroy() {
    if (sink_) {
        // Detached before removal, so an entry still queued for the main thread finds no owner.
        sink_->Detach();
        platform::Log::RemoveSink(sink_);
        sink_.reset();
    }
    // The timers point into notificationsData, which goes away with this component.
    for (const NotificationData& data : notificationsData) platform::TweenManager::KillAll(&data);
    if (instance_ == this) instance_ = nullptr;
}

void LogMessageNotification::OnLogMessage(const platform::LogEntry& entry) {
    if (!isActive_) return;
    NotificationData* toast = nullptr;
    // The first record with the entry's level wins; a later record of the same level gets no
    // messages.
    for (NotificationData& data : notificationsData)
        if (data.logType == entry.level) {
            toast = &data;
            break;
        }
    if (!toast) return;
    if (entry.level == platform::LogLevel::Warning &&
        entry.message.find(kTweenWarningMarker) == std::string::npos)
        return;
    ++toast->counter;
    if (toast->label) toast->label->SetText(entry.message);
    RefreshVisual(*toast);
    // Messages that come close together fade together, three seconds after the last of them.
    // The toast's own record tags its timer (its object may be absent).
    platform::TweenManager::KillAll(toast);
    // With messages at 0 s and 2 s the first timer is killed, the count reads 2, and the toast
    // hides at 5 s.
    platform::TweenManager::DelayedCall(kFadeSeconds, [toast] {
        toast->counter = 0;
        RefreshVisual(*toast);
    })->SetTarget(toast);
}

void LogMessageNotification::RefreshVisual(const NotificationData& notificationData) {
    if (notificationData.toastObject) notificationData.toastObject->SetActive(notificationData.counter > 0);
    if (notificationData.counterLabel)
        notificationData.counterLabel->SetText(std::to_string(notificationData.counter));
}

void LogMessageNotification::ChangeActivity(bool isActive) {
    isActive_ = isActive;
    if (isActive) return;
    // Pending timers go together with the counts, so the next message after switching on again
    // counts from 1.
    for (NotificationData& data : notificationsData) {
        platform::TweenManager::KillAll(&data);
        data.counter = 0;
        if (data.toastObject) data.toastObject->SetActive(false);
    }
}

}  // namespace hw::debug
