/*
 * Ties a button, its plus sign and its locked look to whether the shop can be opened from the HUD.
 * A tap checks this at the moment it happens, while the sign and lock follow a subscription that
 * lasts until Unbind.
 */
#include "hud/CurrencyShopButton.h"

#include "core/hud/IFarmTutorialHudCurrencyShopGate.h"
#include "platform/engine/GameObject.h"
#include "progression/TrophyRoadController.h"
#include "shop/ShopOpening.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/LockedFeatureView.h"

namespace hw::hud {

void CurrencyShopButton::Bind(platform::Button* button, platform::GameObject* plusSign,
                              ui::LockedFeatureView* locked, core::ShopSectionType section,
                              Services services) {
    // Drops the earlier listener first, so binding twice does not leave one tap opening the shop
    // twice.
    Unbind();
    if (button) {
        // `services` is copied into the listener, so its shared pointers keep the controllers
        // alive for as long as the listener exists.
        listener_ = button->onClick().AddListener([services, section] {
            if (!shop::CanOpenShopFromHud(services.trophyRoad.get(), services.shopGate.get())) return;
            shop::OpenShopAtSection(services.popupManager.get(), section);
        });
        button_ = button;
    }
    shop::ShopAvailableFromHud(services.trophyRoad.get(), services.shopGate.get())
        .Subscribe([sign = platform::WeakRef<platform::GameObject>(plusSign),
                    lock = platform::WeakRef<ui::LockedFeatureView>(locked)](bool active) {
            if (platform::GameObject* s = sign.Get()) s->SetActive(active);
            if (ui::LockedFeatureView* l = lock.Get()) active ? l->SetUnlocked() : l->SetLocked();
        })
        .AddTo(plusSign_);
}

void CurrencyShopButton::Unbind() {
    if (platform::Button* button = button_.Get()) button->onClick().RemoveListener(listener_);
    button_ = nullptr;
    plusSign_.Clear();
}

}  // namespace hw::hud
