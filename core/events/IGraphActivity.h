#pragma once

#include "platform/runtime/ReactiveProperty.h"

namespace hw::core {

// Whether a scripted event is playing, for the parts of the game below the events that stand aside
// meanwhile (the HUD rule, the popup gate, ground buttons). The event controller publishes it.
class IGraphActivity {
  public:
    virtual ~IGraphActivity() = default;
    virtual const platform::ReadOnlyReactiveProperty<bool>& IsGraphActive() const = 0;

    // The published one; absent before the event controller exists (callers check).
    static IGraphActivity* Current() { return current_; }
    static bool IsActive() { return current_ != nullptr && current_->IsGraphActive().Value(); }

  protected:
    static void Publish(IGraphActivity* activity) { current_ = activity; }
    static void Withdraw(IGraphActivity* activity) {
        if (current_ == activity) current_ = nullptr;
    }

  private:
    static inline IGraphActivity* current_ = nullptr;
};

}  // namespace hw::core
