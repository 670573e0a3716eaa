#pragma once

#include "debug/CheatNotificationData.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Button;
class InputField;
class Slider;
class Text;
}  // namespace hw::platform

namespace hw::debug {

// The notification section of the developer panel: schedules the test notification (id 100) a chosen
// number of minutes after the device's real now, with the typed texts. A new one replaces the last.
class NotificationCheats final : public platform::Component {
  public:
    // Authored.
    platform::InputField* notificationTitle = nullptr;
    platform::InputField* notificationSubTitle = nullptr;
    platform::InputField* notificationBody = nullptr;
    platform::InputField* notificationPriority = nullptr;
    platform::Slider* minutesSlider = nullptr;
    platform::Text* minutesValueText = nullptr;
    platform::Button* sendButton = nullptr;
    CheatNotificationData notificationData;

    void UpdateSliderText(float value);
    void TriggerNotification();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::debug
