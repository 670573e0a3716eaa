#pragma once

#include "platform/runtime/ReactiveProperty.h"

namespace hw::events {

// The one scripted-event controller. IsGraphActive is true while a scripted event plays; the HUD, the
// popups and the world taps stand aside meanwhile.
class GraphsActionSystemController {
  public:
    GraphsActionSystemController() { instance_ = this; }
    ~GraphsActionSystemController() {
        if (instance_ == this) instance_ = nullptr;
    }
    GraphsActionSystemController(const GraphsActionSystemController&) = delete;
    GraphsActionSystemController& operator=(const GraphsActionSystemController&) = delete;

    // May be absent (callers check).
    static GraphsActionSystemController* Instance() { return instance_; }

    void Setup() {}

    // Exists from construction so that subscribers made before Setup are safe.
    platform::ReactiveProperty<bool>& IsGraphActive() { return isGraphActive_; }
    const platform::ReactiveProperty<bool>& IsGraphActive() const { return isGraphActive_; }

  private:
    static inline GraphsActionSystemController* instance_ = nullptr;
    platform::ReactiveProperty<bool> isGraphActive_{false};
};

}  // namespace hw::events
