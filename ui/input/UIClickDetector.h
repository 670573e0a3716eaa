#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/ui/EventHandlers.h"

namespace hw::ui {

// Raises OnClick when a pointer goes down on the detector's graphic.
class UIClickDetector : public platform::Component, public platform::IPointerDownHandler {
  public:
    platform::EngineEvent<>& OnClick() { return onClick_; }
    void OnPointerDown(platform::PointerEventData&) override { onClick_.Invoke(); }

  private:
    platform::EngineEvent<> onClick_;
};

}  // namespace hw::ui
