#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/economy/INotEnoughFlow.h"
#include "core/economy/NotEnoughFlowConfig.h"
#include "core/economy/NotEnoughFlowStorage.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class HardCurrencyController;
}
namespace hw::services {
class IConfigService;
class RewardVideoController;
}  // namespace hw::services
namespace hw::ui {
class PopupManager;
}

namespace hw::hud {

// A hard-currency price the balance does not cover: a shortfall of at most maxDeficitForAd, while fewer
// than adViewCapping refills were taken this period, offers adRewardAmount for a rewarded video; any
// other shortfall opens the shop at its hard-currency section.
class NotEnoughFlow final : public core::INotEnoughFlow {
  public:
    static constexpr const char* kVideoPlacement = "diamonds_nef";
    // Shows a rewarded video under a placement; the callback hears whether the reward was earned.
    using ShowVideo = std::function<void(std::string_view placement, std::function<void(bool)> callback)>;

    using Inject = platform::Deps<core::HardCurrencyController, ui::PopupManager,
                                  services::RewardVideoController, services::IConfigService>;

    NotEnoughFlow(std::shared_ptr<core::HardCurrencyController> hardCurrencyController,
                  std::shared_ptr<ui::PopupManager> popupManager,
                  std::shared_ptr<services::RewardVideoController> rewardVideoController,
                  std::shared_ptr<services::IConfigService> configService);
    // For tests: any video source.
    NotEnoughFlow(std::shared_ptr<core::HardCurrencyController> hardCurrencyController,
                  std::shared_ptr<ui::PopupManager> popupManager, ShowVideo showVideo,
                  std::shared_ptr<services::IConfigService> configService);
    ~NotEnoughFlow() override;
    NotEnoughFlow(const NotEnoughFlow&) = delete;
    NotEnoughFlow& operator=(const NotEnoughFlow&) = delete;

    void CheckAndProcess(std::int32_t price, platform::Vector3 position,
                         std::function<void()> onRefillSuccess = nullptr) override;
    void Dispose() { subscriptions_.Clear(); }

    const core::NotEnoughFlowConfig& Config() const { return config_; }
    core::NotEnoughFlowStorage& Storage() { return storage_; }

  private:
    void ShowRefill(std::int32_t reward, platform::Vector3 position, std::function<void()> onRefillSuccess);

    std::shared_ptr<core::HardCurrencyController> hardCurrencyController_;
    std::shared_ptr<ui::PopupManager> popupManager_;
    ShowVideo showVideo_;
    core::NotEnoughFlowConfig config_;
    core::NotEnoughFlowStorage storage_;
    platform::CompositeDisposable subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // a video may end after the flow
};

}  // namespace hw::hud
