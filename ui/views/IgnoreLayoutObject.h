#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"

namespace hw::ui {

// Takes every drag that begins on it, so an enclosing scroll view stays put (a slider inside a list).
class IgnoreLayoutObject : public platform::Component,
                           public platform::IBeginDragHandler,
                           public platform::IDragHandler,
                           public platform::IEndDragHandler {
  public:
    void OnBeginDrag(platform::PointerEventData& eventData) override { eventData.Use(); }
    void OnDrag(platform::PointerEventData& eventData) override { eventData.Use(); }
    void OnEndDrag(platform::PointerEventData& eventData) override { eventData.Use(); }
};

}  // namespace hw::ui
