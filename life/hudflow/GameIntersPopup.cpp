/*
 * Turns the two buttons into one yes or no answer, which hides the popup and then calls the stored
 * callback.
 */
#include "life/hudflow/GameIntersPopup.h"

#include <utility>

#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"

namespace hw::life {

void GameIntersPopup::Awake() {
    BasePopup::Awake();
    // The listeners hold a weak reference, so a click after the popup is gone does nothing.
    platform::WeakRef<GameIntersPopup> self(this);
    if (continueButton)
        continueButton->onClick().AddListener([self] {
            if (GameIntersPopup* popup = self.Get()) popup->Answer(true);
        });
    if (closeButton)
        closeButton->onClick().AddListener([self] {
            if (GameIntersPopup* popup = self.Get()) popup->Answer(false);
        });
}

void GameIntersPopup::Answer(bool watch) {
    Hide();
    // Emptied before the call, so a second tap finds no callback.
    if (auto onAnswer = std::exchange(onAnswer_, nullptr)) onAnswer(watch);
}

}  // namespace hw::life
