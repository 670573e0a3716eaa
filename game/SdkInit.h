#pragma once

#include <memory>

#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::services {
class AnalyticsController;
class BannerController;
class RewardVideoController;
class NotificationManager;
}  // namespace hw::services

namespace hw::game {

// The start-up sequence of the outside services, beside the global start-up (nothing waits for it). Its
// first step classifies the device and applies the tier before any scene reads it; then the advert SDK,
// the rewarded videos, the banner and the notifications start, and the tier is recorded.
class SdkInit final : public platform::IInitializable {
  public:
    using Inject = platform::Deps<services::AnalyticsController, services::RewardVideoController,
                                  services::BannerController, services::NotificationManager>;

    SdkInit(std::shared_ptr<services::AnalyticsController> analytics = nullptr,
            std::shared_ptr<services::RewardVideoController> rewardVideo = nullptr,
            std::shared_ptr<services::BannerController> banner = nullptr,
            std::shared_ptr<services::NotificationManager> notifications = nullptr);

    void Initialize() override;

    // Applies the current tier: the game never runs in the background nor lets the screen sleep; the two
    // lowest tiers run at 30 frames per second with the low-tier shader keyword, the others at 60.
    static void SetupDeviceTier();

  private:
    std::shared_ptr<services::AnalyticsController> analytics_;
    std::shared_ptr<services::RewardVideoController> rewardVideo_;
    std::shared_ptr<services::BannerController> banner_;
    std::shared_ptr<services::NotificationManager> notifications_;
};

}  // namespace hw::game
