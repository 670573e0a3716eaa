/*
 * Closes a person's sheet from its button. Awake adds the click listener, and Close gives the
 * feedback, then hides the preview and the popup in that order.
 */
#include "hud/PersonDataPopup.h"

#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "hud/PopupClickFeedback.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "ui/views/PersonPreviewView.h"

namespace hw::hud {

void PersonDataPopup::Construct(std::shared_ptr<core::SoundsManager> sounds,
                                std::shared_ptr<core::HapticManager> haptics) {
    sounds_ = std::move(sounds);
    haptics_ = std::move(haptics);
}

void PersonDataPopup::Awake() {
    BasePopup::Awake();
    platform::WeakRef<PersonDataPopup> self(this);
    if (closeButton)
        closeButton->onClick().AddListener([self] {
            // The weak reference turns a click that arrives after the popup is gone into nothing.
            if (PersonDataPopup* popup = self.Get()) popup->Close();
        });
}

void PersonDataPopup::Close() {
    PlayPopupClickFeedback(sounds_.get(), haptics_.get());
    if (personPreviewView) personPreviewView->Hide();
    Hide();
}

}  // namespace hw::hud
