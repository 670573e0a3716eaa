/*
 * Decides when the advert banner may show and passes the result to the advert SDK. Setup follows
 * the ad blocker's suppression and asks for a first show; later requests pass the gates in
 * ShowBanner. Three flags hold a show back: not created, suppressed, and force-hidden. Suppression
 * ending changes only its flag, so the banner returns with the next ShowBanner call.
 */
#include "services/ads/BannerController.h"

#include <utility>

#include "platform/sdk/AdsSdk.h"
#include "services/ads/AdBlockerController.h"

namespace hw::services {

BannerController::BannerController(std::shared_ptr<AdBlockerController> adBlocker)
    : adBlocker_(std::move(adBlocker)) {
    s_instance = this;
}

BannerController::~BannerController() {
    Dispose();
    if (s_instance == this) s_instance = nullptr;
}

void BannerController::Setup() {
    if (isCreated_) return;
    isCreated_ = true;
    if (adBlocker_) {
        // Subscribing comes before the first show, so a value delivered during Subscribe is
        // already in isSuppressed_ when ShowBanner tests it.
        suppressedSubscription_ = adBlocker_->IsBannerSuppressed().Subscribe(
            [this](bool suppressed) { OnSuppressedChanged(suppressed); });
    }
    ShowBanner(false);
}

void BannerController::Dispose() {
    suppressedSubscription_.Dispose();
    isCreated_ = false;
}

void BannerController::OnSuppressedChanged(bool suppressed) {
    isSuppressed_ = suppressed;
    if (suppressed) {
        isActive_ = false;
        platform::AdsSdk::Instance().HideBanner(kBannerUnitId);
    }
}

void BannerController::ShowBanner(bool force) {
    // After HideBanner(true), ShowBanner() stops here while ShowBanner(true) lifts the hold. The
    // hold is lifted even if the next check refuses the show, so a later plain call can succeed.
    if (force) {
        isForceHidden_ = false;
    } else if (isForceHidden_) {
        return;
    }
    if (!isCreated_ || isSuppressed_) return;
    isActive_ = true;
    platform::AdsSdk::Instance().ShowBanner(kBannerUnitId);
}

void BannerController::HideBanner(bool force) {
    if (force) isForceHidden_ = true;
    isActive_ = false;
    platform::AdsSdk::Instance().HideBanner(kBannerUnitId);
}

bool BannerController::IsShown() const {
    return platform::AdsSdk::Instance().IsBannerShown();
}

}  // namespace hw::services
