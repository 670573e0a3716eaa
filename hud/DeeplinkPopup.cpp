/*
 * Turns a background index into one visible object out of seven, and ties the popup to the advert
 * banner. SetBackground hides the banner and switches the backgrounds, while the OK listener added
 * in Awake closes the popup and shows the banner again. OnDestroy takes that listener off.
 */
#include "hud/DeeplinkPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "services/ads/BannerController.h"

namespace hw::hud {

std::array<platform::GameObject*, DeeplinkPopup::kBackgroundCount> DeeplinkPopup::Backgrounds() const {
    return {backgroundSpecial, backgroundReward,     backgroundFootball, backgroundLGBT,
            backgroundSummer,  backgroundFourthJuly, backgroundFamilyDay};
}

void DeeplinkPopup::SetBackground(int backgroundIndex) {
    if (services::BannerController* banner = services::BannerController::Instance())
        banner->HideBanner(false);
    else
        platform::Log::Warning("[DeeplinkPopup] BannerController.Instance is null on Show()");
    const auto backgrounds = Backgrounds();
    // All go off first, so a second call with another index never leaves two showing.
    for (platform::GameObject* background : backgrounds)
        if (background) background->SetActive(false);
    shownBackground_ = -1;
    // The range test comes before the array access, so -1 or 7 ends with no background and -1
    // stored.
    if (backgroundIndex >= 0 && backgroundIndex < kBackgroundCount && backgrounds[backgroundIndex]) {
        backgrounds[backgroundIndex]->SetActive(true);
        shownBackground_ = backgroundIndex;
    }
}

void DeeplinkPopup::Awake() {
    BasePopup::Awake();
    if (okButton == nullptr) return;
    platform::WeakRef<DeeplinkPopup> self(this);
    okListener_ = okButton->onClick().AddListener([self] {
        if (DeeplinkPopup* popup = self.Get()) popup->Hide();
        if (services::BannerController* banner = services::BannerController::Instance())
            banner->ShowBanner(false);
    });
    // Remembers the button that got the listener, since the public okButton field can change
    // later.
    listened_ = okButton;
}

void DeeplinkPopup::OnDestroy() {
    if (platform::Button* button = listened_.Get()) button->onClick().RemoveListener(okListener_);
    listened_ = nullptr;
}

}  // namespace hw::hud
