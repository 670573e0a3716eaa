#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiEvent.h"

namespace hw::ui {

// Hands a scroll item's begin-drag and tap to listeners set up in the scene.
class ScrollRectEventTrigger : public platform::Component,
                               public platform::IBeginDragHandler,
                               public platform::IPointerClickHandler {
  public:
    platform::UiEvent<> OnBeginDragEvent;
    platform::UiEvent<> OnPointerClickEvent;

    void OnBeginDrag(platform::PointerEventData&) override { OnBeginDragEvent.Invoke(); }
    void OnPointerClick(platform::PointerEventData&) override { OnPointerClickEvent.Invoke(); }
};

}  // namespace hw::ui
