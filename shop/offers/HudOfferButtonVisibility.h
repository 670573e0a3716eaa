#pragma once

#include "ui/screens/GameScreen.h"

namespace hw::shop {

// Showing a HUD offer button: off the game screen's ignore list, and shown at once while the HUD is;
// otherwise it comes with the HUD's next showing.
template <class TView>
void ShowHudOfferButton(ui::GameScreen* screen, TView* view) {
    if (screen == nullptr || view == nullptr) return;
    screen->RemoveIgnoreView<TView>();
    if (screen->AreViewsActive()) view->Show();
}

// Hiding it: on the ignore list, so that the HUD's next showing leaves it hidden, and hidden at once.
template <class TView>
void HideHudOfferButton(ui::GameScreen* screen, TView* view) {
    if (screen == nullptr || view == nullptr) return;
    screen->AddIgnoreView<TView>();
    view->Hide(true);
}

}  // namespace hw::shop
