/*
 * Turns the saved no-ads purchase, a remote flag, the interstitials' start house and the game's
 * progress into two flags: banner suppression and whether the offer can be shown. Setup loads the
 * purchase and subscribes to the outside values, and a change to an input ends in Refresh, which
 * recomputes both flags together. Dispose drops the subscriptions, after which Setup can run
 * again.
 */
#include "services/ads/AdBlockerController.h"

#include <utility>

#include "platform/runtime/Preferences.h"
#include "services/ads/GameIntersSettings.h"
#include "services/config/IConfigService.h"
#include "services/config/RemoteFlag.h"

namespace hw::services {

AdBlockerController::AdBlockerController(std::shared_ptr<IConfigService> config)
    : config_(std::move(config)) {
    s_instance = this;
}

AdBlockerController::~AdBlockerController() {
    Dispose();
    if (s_instance == this) s_instance = nullptr;
}

void AdBlockerController::Setup() {
    // A repeated call would subscribe a second time, so it stops here until Dispose clears the
    // flag.
    if (isInitialized_.Value()) return;
    isPurchased_.SetValue(platform::Preferences::Current().GetInt(kNoAdsPurchasedKey, 0) == 1);
    if (config_) {
        config_->GetConfig<RemoteFlag>(kBannerDisableAfterIapKey)
            .Subscribe([this](const RemoteFlag& flag) {
                bannerDisableAfterIap_ = flag.value;
                Refresh();
            })
            .AddTo(subscriptions_);
    }
    GameIntersSettings::Instance()
        .HouseStartIndex()
        .Subscribe([this](std::int32_t) { Refresh(); })
        .AddTo(subscriptions_);
    Refresh();
    // Set last, so whoever waits for IsInitialized finds both flags already computed.
    isInitialized_.SetValue(true);
}

void AdBlockerController::Dispose() {
    subscriptions_.Clear();
    isInitialized_.SetValue(false);
}

void AdBlockerController::SetPurchased() {
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetInt(kNoAdsPurchasedKey, 1);
    prefs.Save();
    isPurchased_.SetValue(true);
    Refresh();
}

void AdBlockerController::SetShopUnlocked(bool unlocked) {
    shopUnlocked_ = unlocked;
    Refresh();
}

void AdBlockerController::SetHouseNumber(std::int32_t houseNumber) {
    houseNumber_ = houseNumber;
    Refresh();
}

void AdBlockerController::Refresh() {
    const bool purchased = isPurchased_.Value();
    isBannerSuppressed_.SetValue(purchased && bannerDisableAfterIap_);
    // With a start house of 3, an open shop and no purchase, house 2 gives false and house 3 gives
    // true.
    canBeShown_.SetValue(shopUnlocked_ && !purchased &&
                         houseNumber_ >= GameIntersSettings::Instance().HouseStartIndex().Value());
}

}  // namespace hw::services
