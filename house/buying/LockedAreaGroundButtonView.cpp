/*
 * Answers a tap on a locked area with click feedback and then a tooltip on the game screen,
 * keeping no state between taps.
 */
#include "house/buying/LockedAreaGroundButtonView.h"

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/WeakRef.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/UIToolTipView.h"

namespace hw::house {

void LockedAreaGroundButtonView::OnClick() {
    core::UIButtonManager* buttons = core::UIButtonManager::Instance();
    // The tooltip is shown only from the feedback's callback, so without the manager the tap does
    // nothing.
    if (!buttons) return;
    platform::WeakRef<LockedAreaGroundButtonView> self(this);
    // The tooltip follows the click feedback, and is swallowed with it while another click plays.
    buttons->OnClick(
        &transform(),
        [self] {
            LockedAreaGroundButtonView* view = self.Get();
            // Checked when the callback runs, as the view may be gone by then. A view with no text
            // gives the feedback but no tooltip.
            if (!view || !view->buyLocalizedString) return;
            ui::ScreenManager* screens = ui::ScreenManager::Instance();
            ui::GameScreen* gameScreen = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
            ui::UIToolTipView* toolTip = gameScreen ? gameScreen->ToolTipView() : nullptr;
            // The screen manager, the game screen or its tooltip may each be absent; the tap then
            // ends with the feedback.
            if (!toolTip) return;
            toolTip->ShowToolTip(*view->buyLocalizedString, view->toolTipPoint, true,
                                 ui::UIToolTipView::DirectionType::Down, nullptr, 1.0f, false);
        },
        core::HapticTypes::Selection, 1);
}

}  // namespace hw::house
