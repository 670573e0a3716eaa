/*
 * Shows one of two authored texts in the shared tooltip for a fixed time, doing nothing when the
 * tooltip or the text is missing.
 */
#include "ui/views/GhostNotificationView.h"

#include "platform/engine/GameObject.h"
#include "ui/views/UIToolTipView.h"

namespace hw::ui {

void GhostNotificationView::ShowFullTooltip() {
    ShowTooltip(fullTooltip);
}

void GhostNotificationView::ShowShortTooltip() {
    ShowTooltip(shortTooltip);
}

void GhostNotificationView::ShowTooltip(const platform::LocalizedString& text) {
    if (!toolTip || text.IsEmpty()) return;
    // Without an authored point the tooltip points at this view.
    toolTip->ShowToolTip(text, tooltipPoint ? tooltipPoint : &transform(), false,
                         UIToolTipView::DirectionType::Right, nullptr, kTooltipSeconds, false);
}

}  // namespace hw::ui
