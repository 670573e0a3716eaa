/*
 * Shows how many units the video pays and keeps a one-shot watch action, which Initialize stores
 * and either button uses up.
 */
#include "shop/NotEnoughHardCurrencyPopup.h"

#include <string>

#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hw::shop {

void NotEnoughHardCurrencyPopup::Initialize(std::int32_t amount, std::function<void()> watch) {
    watch_ = std::move(watch);
    if (amountLabel) amountLabel->SetText("+" + std::to_string(amount));
}

// The listeners hold the popup weakly: buttons and popup go together, in either order.
void NotEnoughHardCurrencyPopup::Awake() {
    BasePopup::Awake();
    platform::WeakRef<NotEnoughHardCurrencyPopup> self(this);
    if (watchButton)
        watchButton->onClick().AddListener([self] {
            NotEnoughHardCurrencyPopup* popup = self.Get();
            if (popup == nullptr) return;
            // Taken out and cleared before hiding, so a second press finds nothing to run, and the
            // action may call Initialize again without its new callback being wiped.
            std::function<void()> watch = std::move(popup->watch_);
            popup->watch_ = nullptr;
            popup->Hide();
            if (watch) watch();
        });
    if (closeButton)
        closeButton->onClick().AddListener([self] {
            if (NotEnoughHardCurrencyPopup* popup = self.Get()) {
                // Closing drops the action, so a later show needs a new Initialize.
                popup->watch_ = nullptr;
                popup->Hide();
            }
        });
}

}  // namespace hw::shop
