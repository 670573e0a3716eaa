/*
 * Classifies the device, applies the result to the engine's settings, then starts the advert SDK
 * and whichever outside services were supplied. The tier travels through DeviceTierDetector's
 * static state and not through arguments, so detection has to come before every step that asks for
 * the current tier, the analytics record at the end included.
 */
#include "game/SdkInit.h"

#include <utility>

#include "core/utils/DeviceTierDetector.h"
#include "core/utils/DeviceTierShaderKeyword.h"
#include "platform/engine/Application.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Screen.h"
#include "platform/sdk/AdsSdk.h"
#include "services/ads/BannerController.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/notifications/NotificationManager.h"

namespace hw::game {

namespace {

constexpr const char* kAdsSdkKey = "hearthwick";

}  // namespace

SdkInit::SdkInit(std::shared_ptr<services::AnalyticsController> analytics,
                 std::shared_ptr<services::RewardVideoController> rewardVideo,
                 std::shared_ptr<services::BannerController> banner,
                 std::shared_ptr<services::NotificationManager> notifications)
    : analytics_(std::move(analytics)),
      rewardVideo_(std::move(rewardVideo)),
      banner_(std::move(banner)),
      notifications_(std::move(notifications)) {}

void SdkInit::Initialize() {
    core::DeviceTierDetector::Detect();
    SetupDeviceTier();
    platform::AdsSdk::Instance().Initialize(kAdsSdkKey);
    // Each dependency may be null, as the constructor's defaults allow; a missing one skips just
    // its own step.
    if (rewardVideo_) rewardVideo_->Setup();
    if (banner_) banner_->Setup();
    if (notifications_) notifications_->Setup();
    if (analytics_)
        analytics_->RecordDeviceTier(core::DeviceTierName(core::DeviceTierDetector::CurrentTier()));
}

// Reads the tier that Detect left behind, so Detect must have run. UltraLow, for example, gives 30
// frames per second and quality level 0; High gives 60 and level 3.
void SdkInit::SetupDeviceTier() {
    platform::Application::SetRunInBackground(false);
    platform::Screen::SetSleepTimeout(platform::Screen::kNeverSleep);
    const core::DeviceTier tier = core::DeviceTierDetector::CurrentTier();
    core::DeviceTierShaderKeyword::Apply(tier);
    platform::Application::SetTargetFrameRate(core::DeviceTierShaderKeyword::IsLowTier(tier) ? 30 : 60);
    // The quality levels follow the tiers one to one: UltraLow 0 ... High 3.
    platform::QualitySettings::SetQualityLevel(static_cast<int>(tier));
}

}  // namespace hw::game
