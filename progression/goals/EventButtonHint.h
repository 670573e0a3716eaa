#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Transform;
}
namespace hw::ui {
class PopupManager;
}

namespace hw::progression {

// The guide of a category goal: once no popup is open, the tutorial hand points at the HUD's event button
// for five seconds, or until an event starts or a popup opens.
class EventButtonHint {
  public:
    static constexpr double kShowSeconds = 5.0;

    // point: where the event button stands; it may have none.
    EventButtonHint(std::shared_ptr<ui::PopupManager> popups, std::function<platform::Transform*()> point);
    ~EventButtonHint();
    EventButtonHint(const EventButtonHint&) = delete;
    EventButtonHint& operator=(const EventButtonHint&) = delete;

    // onFree runs when the wait for a free screen ends, as the hand comes.
    void Show(std::function<void()> onFree);
    void Hide();
    bool IsActive() const { return active_; }

  private:
    void Point();

    std::shared_ptr<ui::PopupManager> popups_;
    std::function<platform::Transform*()> point_;
    bool active_ = false;
    platform::CompositeDisposable waitForFree_;
    platform::CompositeDisposable watches_;
};

}  // namespace hw::progression
