#pragma once

#include <functional>

#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
}

namespace hw::ui {

// A HUD notice of a pending house event (a ghost, a broken piece). The game screen shows all its views
// whenever the HUD comes back, so a notice shows only while its event is pending.
class HouseEventNoticeView : public BaseView {
  public:
    // Authored.
    platform::Button* button = nullptr;

    bool HasNotification() const { return hasNotification_; }
    // The event is pending: the notice may show, and its button takes taps.
    void Initialize();
    // The event is over: the notice hides (animated) and its button takes no taps.
    void RemoveNotification();
    // The button runs only this from now on; an empty action unhooks it.
    void Hook(std::function<void()> onClick);

    // Nothing while no event is pending.
    void Show(bool immediately = false, Callback callback = nullptr) override;

  private:
    bool hasNotification_ = false;
};

}  // namespace hw::ui
