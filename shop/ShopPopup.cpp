/*
 * Hides the popup when its close button is clicked, through a weak reference that tolerates the
 * popup being gone.
 */
#include "shop/ShopPopup.h"

#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"

namespace hw::shop {

void ShopPopup::Awake() {
    BasePopup::Awake();
    platform::WeakRef<ShopPopup> self(this);
    if (closeButton)
        closeButton->onClick().AddListener([self] {
            if (ShopPopup* popup = self.Get()) popup->Hide();
        });
}

}  // namespace hw::shop
