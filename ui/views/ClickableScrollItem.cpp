/*
 * Compares the press and release positions, ignoring the path between them, to decide whether
 * onClick fires.
 */
#include "ui/views/ClickableScrollItem.h"

#include "platform/ui/PointerEventData.h"

namespace hw::ui {

void ClickableScrollItem::OnPointerDown(platform::PointerEventData& eventData) {
    pointerDownPos_ = eventData.position;
    isClickCandidate_ = true;
}

void ClickableScrollItem::OnPointerUp(platform::PointerEventData& eventData) {
    if (!isClickCandidate_) return;
    // Strictly less: 29 pixels is a tap, 30 is not.
    if (platform::Vector2::Distance(pointerDownPos_, eventData.position) < DragThreshold) onClick.Invoke();
}

}  // namespace hw::ui
