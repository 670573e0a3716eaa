/*
 * Wires both buttons to Hide once the base has run its own Awake; the listeners hold the popup
 * weakly and do nothing after it is destroyed.
 */
#include "hud/AdsSkipTicketsTutorialPopup.h"

#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"

namespace hw::hud {

void AdsSkipTicketsTutorialPopup::Awake() {
    BasePopup::Awake();
    platform::WeakRef<AdsSkipTicketsTutorialPopup> self(this);
    for (platform::Button* button : {closeButton, okButton}) {
        if (!button) continue;
        button->onClick().AddListener([self] {
            if (AdsSkipTicketsTutorialPopup* popup = self.Get()) popup->Hide();
        });
    }
}

}  // namespace hw::hud
