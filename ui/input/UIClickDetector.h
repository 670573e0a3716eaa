#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/ui/EventHandlers.h"

namespace hw::platform {
class Graphic;
}

namespace hw::ui {

// Raises OnClick when a pointer goes down (not up) on the detector's graphic, while it is available.
class UIClickDetector : public platform::Component, public platform::IPointerDownHandler {
  public:
    // Authored: the graphic whose hit testing SetRaycastActivity switches; may be empty.
    platform::Graphic* image = nullptr;

    platform::EngineEvent<>& OnClick() { return onClick_; }
    void OnPointerDown(platform::PointerEventData&) override {
        if (isAvailable_) onClick_.Invoke();
    }

    void SetAvailable(bool isAvailable) { isAvailable_ = isAvailable; }
    bool IsAvailable() const { return isAvailable_; }
    void SetRaycastActivity(bool isActive);

  private:
    platform::EngineEvent<> onClick_;
    bool isAvailable_ = true;
};

}  // namespace hw::ui
