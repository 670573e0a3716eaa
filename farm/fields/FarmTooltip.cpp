/*
 * Passes a farm table entry or ready text to the game screen's tooltip, pointing down at a scene
 * point.
 */
#include "farm/fields/FarmTooltip.h"

#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/UIToolTipView.h"

namespace hw::farm {

void FarmTooltip::Show(const char* entry, platform::Transform* scenePoint, float seconds) const {
    Show(Text(entry), scenePoint, seconds);
}

void FarmTooltip::Show(const platform::LocalizedString& text, platform::Transform* scenePoint,
                       float seconds) const {
    // The screen is looked up on each call; without a manager, screen or tooltip the message is
    // dropped silently.
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    ui::UIToolTipView* tooltip = screen ? screen->ToolTipView() : nullptr;
    if (!tooltip) return;
    tooltip->ShowToolTip(text, scenePoint, true, ui::UIToolTipView::DirectionType::Down, nullptr, seconds,
                         false);
}

}  // namespace hw::farm
