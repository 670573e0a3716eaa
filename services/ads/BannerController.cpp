#include "services/ads/BannerController.h"

#include "platform/sdk/AdsSdk.h"

namespace hw::services {

BannerController::BannerController() {
    s_instance = this;
}

BannerController::~BannerController() {
    if (s_instance == this) s_instance = nullptr;
}

void BannerController::ShowBanner(bool force) {
    (void)force;
    platform::AdsSdk::Instance().ShowBanner(kBannerUnitId);
}

void BannerController::HideBanner(bool force) {
    (void)force;
    platform::AdsSdk::Instance().HideBanner(kBannerUnitId);
}

bool BannerController::IsShown() const {
    return platform::AdsSdk::Instance().IsBannerShown();
}

}  // namespace hw::services
