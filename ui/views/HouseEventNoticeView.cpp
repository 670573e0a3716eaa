/*
 * Gates a view on a pending flag that Initialize sets and RemoveNotification clears, with the
 * button's taps following the flag.
 */
#include "ui/views/HouseEventNoticeView.h"

#include <utility>

#include "platform/ui/Button.h"

namespace hw::ui {

void HouseEventNoticeView::Initialize() {
    hasNotification_ = true;
    if (button) button->SetInteractable(true);
}

void HouseEventNoticeView::RemoveNotification() {
    hasNotification_ = false;
    Hide(false);
    if (button) button->SetInteractable(false);
}

void HouseEventNoticeView::Hook(std::function<void()> onClick) {
    if (!button) return;
    // Clearing first keeps repeated hooks from stacking up.
    button->onClick().RemoveAllListeners();
    if (onClick) button->onClick().AddListener(std::move(onClick));
}

void HouseEventNoticeView::Show(bool immediately, Callback callback) {
    // The callback is dropped here and does not run.
    if (!hasNotification_) return;
    BaseView::Show(immediately, std::move(callback));
}

}  // namespace hw::ui
