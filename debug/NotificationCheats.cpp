#include "debug/NotificationCheats.h"

#include "debug/CheatsController.h"
#include "debug/ListenerGroup.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/TextFormat.h"
#include "platform/sdk/NotificationsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace hw::debug {

using platform::NotificationsSdk;

namespace {

std::string TextOf(const platform::InputField* field) {
    return field ? field->text() : std::string();
}

}  // namespace

void NotificationCheats::Awake() {
    if (minutesSlider) {
        UpdateSliderText(minutesSlider->value());
        Listen<platform::Slider>(disposables_, minutesSlider, &platform::Slider::onValueChanged,
                                 [this](float v) { UpdateSliderText(v); });
    }
    Listen<platform::Button>(disposables_, sendButton, &platform::Button::onClick,
                             [this] { TriggerNotification(); });
}

void NotificationCheats::OnDestroy() {
    disposables_.Dispose();
}

void NotificationCheats::UpdateSliderText(float value) {
    if (minutesValueText) minutesValueText->SetText(platform::FormatNumber(static_cast<double>(value), "0"));
}

void NotificationCheats::TriggerNotification() {
    // The device's own clock, not the game's (possibly faked) one: the phone shows it at that real time.
    const double minutes = minutesSlider ? static_cast<double>(minutesSlider->value()) : 0.0;
    const platform::DateTime due =
        platform::DeviceClock::Current().UtcNow() + platform::TimeSpan::FromMinutes(minutes);
    notificationData.Title = TextOf(notificationTitle);
    notificationData.Subtitle = TextOf(notificationSubTitle);
    notificationData.Body = TextOf(notificationBody);
    notificationData.Priority = CheatsController::ParseAmount(notificationPriority).value_or(0);

    // The game's notification service is not built yet: the test notification goes to the device
    // schedule directly, on a channel of its own.
    NotificationsSdk& sdk = NotificationsSdk::Instance();
    if (sdk.Permission() == platform::NotificationPermission::NotDetermined) sdk.RequestPermission();
    sdk.RegisterChannel({notificationData.ChannelId, notificationData.ChannelName, ""});
    platform::ScheduledNotification notification;
    notification.id = CheatNotificationData::kCheatsTestNotification;
    notification.channelId = notificationData.ChannelId;
    notification.title = notificationData.Title;
    notification.text = notificationData.Subtitle.empty()
                            ? notificationData.Body
                            : notificationData.Subtitle + " " + notificationData.Body;
    notification.fireTimeUtc = due;
    sdk.Schedule(std::move(notification));  // a refusal is logged by the device
}

}  // namespace hw::debug
