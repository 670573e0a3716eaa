#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/ui/Text.h"

namespace hw::ui {

// The badge with a count (or "!") on a button; hidden at zero or while force-hidden.
class NotificationCounter : public platform::Component {
  public:
    // Scene values.
    platform::Text* counterLabel = nullptr;
    bool useExclamationMark = false;

    const platform::ReadOnlyReactiveProperty<int>& NotificationCount() const { return notificationCount_; }

    void SetNotificationCount(int count);
    void SetForceHide(bool value);
    // The "new" marker: shows "1" and publishes 0, leaving the badge's visibility as it is.
    void SetupNew();
    void DisableLabel();

  private:
    void SetLabel(const std::string& text);

    platform::ReactiveProperty<int> notificationCount_{0};
    bool isForceHide_ = false;
    int lastCount_ = -1;  // no count set yet
};

}  // namespace hw::ui
