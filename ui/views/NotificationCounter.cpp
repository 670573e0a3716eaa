/*
 * Turns a count into the badge's visibility and label and publishes it to observers, remembering
 * the last count so that lifting a forced hide can replay it.
 */
#include "ui/views/NotificationCounter.h"

#include <string>

#include "platform/engine/GameObject.h"

namespace hw::ui {

void NotificationCounter::SetLabel(const std::string& text) {
    if (counterLabel) counterLabel->SetText(text);
}

void NotificationCounter::SetNotificationCount(int count) {
    lastCount_ = count;
    if (count != 0) {
        gameObject().SetActive(!isForceHide_);
        SetLabel(useExclamationMark ? std::string("!") : std::to_string(count));
    } else {
        gameObject().SetActive(false);
    }
    // Published even while force-hidden: with 3 set then, observers get 3, and SetForceHide(false)
    // later shows it.
    notificationCount_.SetValue(count);
}

void NotificationCounter::SetForceHide(bool value) {
    isForceHide_ = value;
    if (value) {
        gameObject().SetActive(false);
    } else if (lastCount_ >= 0) {
        SetNotificationCount(lastCount_);
    }
}

void NotificationCounter::SetupNew() {
    SetLabel("1");
    notificationCount_.SetValue(0);
}

void NotificationCounter::DisableLabel() {
    if (counterLabel) counterLabel->gameObject().SetActive(false);
}

}  // namespace hw::ui
