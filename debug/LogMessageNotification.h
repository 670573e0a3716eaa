#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
class GameObject;
class Text;
}  // namespace hw::platform

namespace hw::debug {

// Small on-screen toasts of the latest log message of chosen kinds, each with the count of its recent
// messages; a toast hides three seconds after the last message of its kind.
class LogMessageNotification final : public platform::Component {
  public:
    static constexpr float kFadeSeconds = 3;
    // The tag the engine's tween code puts in its warnings: of all warnings only these are shown.
    static constexpr const char* kTweenWarningMarker = "[Sequence]";

    struct NotificationData {
        platform::LogLevel logType = platform::LogLevel::Error;
        platform::GameObject* toastObject = nullptr;
        int counter = 0;
        platform::Text* counterLabel = nullptr;
        platform::Text* label = nullptr;
    };

    static LogMessageNotification* Instance() { return instance_; }

    // Authored.
    std::vector<NotificationData> notificationsData;

    bool IsActive() const { return isActive_; }
    void ChangeActivity(bool isActive);
    static void RefreshVisual(const NotificationData& notificationData);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    class Sink;
    void OnLogMessage(const platform::LogEntry& entry);

    static inline LogMessageNotification* instance_ = nullptr;
    bool isActive_ = true;
    std::shared_ptr<Sink> sink_;
};

}  // namespace hw::debug
