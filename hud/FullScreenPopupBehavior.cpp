/*
 * Hides the HUD views and the banner when the popup is enabled and brings them back when it is
 * disabled. OnEnable records the earlier state before changing it, and OnDisable uses that record,
 * so views or a banner already hidden stay hidden.
 */
#include "hud/FullScreenPopupBehavior.h"

#include "hud/AdsSkipTicketsView.h"
#include "hud/HardCurrencyView.h"
#include "hud/MoneyView.h"
#include "progression/TrophyRoadPopup.h"
#include "services/ads/BannerController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::hud {

namespace {

template <class Banner>
bool IsForceHidden(const Banner& banner) {
    // Decided at compile time: the call is compiled only for a banner type that has the method.
    if constexpr (requires { banner.IsForceHidden(); }) {
        return banner.IsForceHidden();
    } else {
        return false;  // a banner without the sticky flag is never force-hidden
    }
}

bool TrophyRoadPopupIsOpen() {
    ui::PopupManager* manager = ui::PopupManager::Instance();
    if (manager == nullptr) return false;
    auto* trophyRoad = manager->GetPopup<progression::TrophyRoadPopup>();
    return trophyRoad != nullptr && trophyRoad->isActiveAndEnabled();
}

}  // namespace

// The views left visible when showCurrencyViews is set.
FullScreenPopupBehavior::FullScreenPopupBehavior()
    : excludeViews_{ui::ViewTypeOf<MoneyView>(), ui::ViewTypeOf<hud::HardCurrencyView>(),
                    ui::ViewTypeOf<hud::AdsSkipTicketsView>()} {}

void FullScreenPopupBehavior::OnEnable() {
    if (!gameScreen_.IsAlive()) {
        if (ui::ScreenManager* screens = ui::ScreenManager::Instance())
            gameScreen_ = screens->GetScreen<ui::GameScreen>();
    }
    if (ui::GameScreen* screen = gameScreen_.Get()) {
        // Read before hiding, since afterwards the answer would describe this popup's own work.
        viewsWasActive_ = screen->AreViewsActive();
        if (viewsWasActive_) {
            if (showCurrencyViews) {
                screen->HideViews(excludeViews_, true);
            } else {
                screen->HideViews({}, true);
            }
        }
    }
    wasHidden_ = true;
    if (auto* banner = services::BannerController::Instance()) {
        // Likewise read before the hide on the next line.
        bannerWasForceHidden_ = IsForceHidden(*banner);
        banner->HideBanner(true);
    }
}

void FullScreenPopupBehavior::OnDisable() {
    ui::GameScreen* screen = gameScreen_.Get();
    // The views stay hidden while the trophy road popup is still open, even if they were active
    // before.
    if (wasHidden_ && viewsWasActive_ && screen != nullptr && !TrophyRoadPopupIsOpen())
        screen->ShowViews(false, false);
    wasHidden_ = false;
    if (auto* banner = services::BannerController::Instance()) {
        if (bannerWasForceHidden_) {
            banner->HideBanner(true);
        } else {
            banner->ShowBanner(true);
        }
    }
}

}  // namespace hw::hud
