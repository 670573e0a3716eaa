#pragma once

#include "ui/screens/GameScreen.h"

namespace hw::shop {

// A HUD offer button goes off the HUD (on the game screen's ignore list, hidden at once) while its offer
// cannot be shown, and comes back with the HUD's next showing when it can (at once while the HUD shows).
template <class TView>
void SetHudOfferVisible(ui::GameScreen* screen, TView* view, bool visible) {
    if (screen == nullptr || view == nullptr) return;
    if (!visible) {
        screen->AddIgnoreView<TView>();
        view->Hide(true);
        return;
    }
    screen->RemoveIgnoreView<TView>();
    if (screen->AreViewsActive()) view->Show();
}

}  // namespace hw::shop
