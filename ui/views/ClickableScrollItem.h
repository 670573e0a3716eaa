#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"

namespace hw::ui {

// An item inside a scroll view that counts a press as a tap only when the pointer was released close
// to where it went down; a longer travel was a drag of the list.
class ClickableScrollItem : public platform::Component,
                            public platform::IPointerDownHandler,
                            public platform::IPointerUpHandler {
  public:
    static constexpr float DragThreshold = 30;  // pixels

    platform::UiEvent<> onClick;

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

  private:
    platform::Vector2 pointerDownPos_;
    bool isClickCandidate_ = false;
};

}  // namespace hw::ui
