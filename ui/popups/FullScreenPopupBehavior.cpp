/*
 * Records on enable what it hides and uses the records on disable to choose what comes back: the
 * HUD if the hide call returned true, the banner unless it was force-hidden beforehand.
 */
#include "ui/popups/FullScreenPopupBehavior.h"

#include "core/hud/IHudVisibility.h"
#include "services/ads/BannerController.h"

namespace hw::ui {

namespace {

// Accepts banner types with or without an IsForceHidden method. It has to be a template: in a
// plain function the discarded branch would still have to compile.
template <class Banner>
bool IsForceHidden(const Banner& banner) {
    if constexpr (requires { banner.IsForceHidden(); }) {
        return banner.IsForceHidden();
    } else {
        return false;  // a banner without the sticky flag is never force-hidden
    }
}

}  // namespace

void FullScreenPopupBehavior::OnEnable() {
    core::IHudVisibility* hud = core::IHudVisibility::Current();
    viewsWasActive_ = hud != nullptr && hud->HideForFullScreenPopup(showCurrencyViews);
    wasHidden_ = true;
    if (auto* banner = services::BannerController::Instance()) {
        bannerWasForceHidden_ = IsForceHidden(*banner);
        banner->HideBanner(true);
    }
}

void FullScreenPopupBehavior::OnDisable() {
    if (wasHidden_ && viewsWasActive_)
        if (core::IHudVisibility* hud = core::IHudVisibility::Current()) hud->ShowAfterFullScreenPopup();
    wasHidden_ = false;
    if (auto* banner = services::BannerController::Instance()) {
        if (bannerWasForceHidden_) {
            banner->HideBanner(true);
        } else {
            banner->ShowBanner(true);
        }
    }
}

}  // namespace hw::ui
