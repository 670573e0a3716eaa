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

FullScreenPopupBehavior::FullScreenPopupBehavior()
    : _excludeViews{ui::ViewTypeOf<MoneyView>(), ui::ViewTypeOf<hud::HardCurrencyView>(),
                    ui::ViewTypeOf<hud::AdsSkipTicketsView>()} {}

void FullScreenPopupBehavior::OnEnable() {
    if (!_gameScreen.IsAlive()) {
        if (ui::ScreenManager* screens = ui::ScreenManager::Instance())
            _gameScreen = screens->GetScreen<ui::GameScreen>();
    }
    if (ui::GameScreen* screen = _gameScreen.Get()) {
        _viewsWasActive = screen->AreViewsActive();
        if (_viewsWasActive) {
            if (showCurrencyViews) {
                screen->HideViews(_excludeViews, true);
            } else {
                screen->HideViews({}, true);
            }
        }
    }
    _wasHidden = true;
    if (auto* banner = services::BannerController::Instance()) {
        _bannerWasForceHidden = IsForceHidden(*banner);
        banner->HideBanner(true);
    }
}

void FullScreenPopupBehavior::OnDisable() {
    ui::GameScreen* screen = _gameScreen.Get();
    if (_wasHidden && _viewsWasActive && screen != nullptr && !TrophyRoadPopupIsOpen())
        screen->ShowViews(false, false);
    _wasHidden = false;
    if (auto* banner = services::BannerController::Instance()) {
        if (_bannerWasForceHidden) {
            banner->HideBanner(true);
        } else {
            banner->ShowBanner(true);
        }
    }
}

}  // namespace hw::hud
