#include "ui/views/GhostNotificationView.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "ui/views/UIToolTipView.h"

namespace hw::ui {

void GhostNotificationView::Show(bool immediately, Callback callback) {
    if (!pending_) return;
    BaseView::Show(immediately, std::move(callback));
}

void GhostNotificationView::ShowFullTooltip() {
    ShowTooltip(fullTooltip);
}

void GhostNotificationView::ShowShortTooltip() {
    ShowTooltip(shortTooltip);
}

void GhostNotificationView::ShowTooltip(const platform::LocalizedString& text) {
    if (!toolTip || text.IsEmpty()) return;
    toolTip->ShowToolTip(text, tooltipPoint ? tooltipPoint : &transform(), false,
                         UIToolTipView::DirectionType::Right, nullptr, kTooltipSeconds, false);
}

}  // namespace hw::ui
