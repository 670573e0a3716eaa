#include "ui/popups/FullScreenPopupBehavior.h"

#include "core/economy/HardCurrencyView.h"
#include "progression/TrophyRoadPopup.h"
#include "services/ads/AdsSkipTicketsView.h"
#include "services/ads/BannerController.h"
#include "ui/hud/MoneyView.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::ui {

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
    PopupManager* manager = PopupManager::Instance();
    if (manager == nullptr) return false;
    auto* trophyRoad = manager->GetPopup<progression::TrophyRoadPopup>();
    return trophyRoad != nullptr && trophyRoad->isActiveAndEnabled();
}

}  // namespace

FullScreenPopupBehavior::FullScreenPopupBehavior()
    : _excludeViews{ViewTypeOf<MoneyView>(), ViewTypeOf<core::HardCurrencyView>(),
                    ViewTypeOf<services::AdsSkipTicketsView>()} {}

void FullScreenPopupBehavior::OnEnable() {
    if (!_gameScreen.IsAlive()) {
        if (ScreenManager* screens = ScreenManager::Instance())
            _gameScreen = screens->GetScreen<GameScreen>();
    }
    if (GameScreen* screen = _gameScreen.Get()) {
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
    GameScreen* screen = _gameScreen.Get();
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

}  // namespace hw::ui
