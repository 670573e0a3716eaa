#include "shop/EnergyPopup.h"

#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "shop/ShopOpening.h"
#include "ui/popups/PopupManager.h"

namespace hw::shop {

void EnergyPopup::Show(bool immediately, Callback callback) {
    rewarded_ = false;
    BasePopup::Show(immediately, std::move(callback));
}

// The listeners hold the popup weakly: buttons and popup go together, in either order.
void EnergyPopup::Awake() {
    BasePopup::Awake();
    platform::WeakRef<EnergyPopup> self(this);
    if (closeButton)
        closeButton->onClick().AddListener([self] {
            if (EnergyPopup* popup = self.Get()) popup->Hide();
        });
    if (shopButton)
        shopButton->onClick().AddListener([self] {
            if (EnergyPopup* popup = self.Get()) popup->OnShopClicked();
        });
}

// Leaving for the shop grants nothing: the press that opened this popup ends here.
void EnergyPopup::OnShopClicked() {
    Hide();
    shop::OpenShopAtSection(ui::PopupManager::Instance(), ShopSectionType::Energy);
}

}  // namespace hw::shop
