/*
 * Decides what happens when a hard-currency price exceeds the balance. CheckAndProcess measures
 * the shortfall and either offers a refill for a rewarded video or opens the shop. The refill runs
 * through two callbacks, the popup's and then the video's, and both check the shared alive_ flag
 * before they touch the flow.
 */
#include "hud/NotEnoughFlow.h"

#include "core/economy/HardCurrencyController.h"
#include "services/ads/RewardVideoController.h"
#include "services/config/IConfigService.h"
#include "shop/NotEnoughHardCurrencyPopup.h"
#include "shop/ShopOpening.h"
#include "ui/popups/PopupManager.h"

namespace hw::hud {

namespace {

NotEnoughFlow::ShowVideo VideosOf(std::shared_ptr<services::RewardVideoController> videos) {
    return [videos](std::string_view placement, std::function<void(bool)> callback) {
        // With no video controller the callback hears false at once, so the caller still gets its
        // answer.
        if (!videos) {
            if (callback) callback(false);
            return;
        }
        videos->TryShowRewardVideo(placement, callback);
    };
}

}  // namespace

NotEnoughFlow::NotEnoughFlow(std::shared_ptr<core::HardCurrencyController> hardCurrencyController,
                             std::shared_ptr<ui::PopupManager> popupManager,
                             std::shared_ptr<services::RewardVideoController> rewardVideoController,
                             std::shared_ptr<services::IConfigService> configService)
    : NotEnoughFlow(std::move(hardCurrencyController), std::move(popupManager),
                    VideosOf(std::move(rewardVideoController)), std::move(configService)) {}

NotEnoughFlow::NotEnoughFlow(std::shared_ptr<core::HardCurrencyController> hardCurrencyController,
                             std::shared_ptr<ui::PopupManager> popupManager, ShowVideo showVideo,
                             std::shared_ptr<services::IConfigService> configService)
    : hardCurrencyController_(std::move(hardCurrencyController)),
      popupManager_(std::move(popupManager)),
      showVideo_(std::move(showVideo)) {
    Publish(this);
    // config_ keeps its default values until a config arrives, and for good when there is no
    // service.
    if (configService)
        configService->GetConfig<core::NotEnoughFlowConfig>(core::NotEnoughFlowConfig::kRemoteKey)
            .Subscribe([this](const core::NotEnoughFlowConfig& config) { config_ = config; })
            .AddTo(subscriptions_);
}

NotEnoughFlow::~NotEnoughFlow() {
    *alive_ = false;
    Withdraw(this);
}

void NotEnoughFlow::CheckAndProcess(std::int32_t price, platform::Vector3 position,
                                    std::function<void()> onRefillSuccess) {
    // Without a currency controller the balance counts as zero, so the whole price is short.
    const std::int32_t balance = hardCurrencyController_ ? hardCurrencyController_->Amount().Value() : 0;
    // Subtracted in 64 bits: a price of 2,000,000,000 against a balance of -500,000,000 would not
    // fit in 32.
    const std::int64_t shortfall = static_cast<std::int64_t>(price) - balance;
    // A covered price does nothing at all: onRefillSuccess is not called either.
    if (shortfall <= 0) return;
    // The limit itself still gets the video. With maxDeficitForAd at 50, price 120 and balance 70
    // offer the refill, while balance 69 opens the shop.
    if (shortfall <= config_.maxDeficitForAd && storage_.ViewCount() < config_.adViewCapping) {
        ShowRefill(config_.adRewardAmount, position, std::move(onRefillSuccess));
        return;
    }
    // onRefillSuccess is dropped on this path.
    shop::OpenShopAtSection(popupManager_.get(), core::ShopSectionType::HardCurrency);
}

void NotEnoughFlow::ShowRefill(std::int32_t reward, platform::Vector3 position,
                               std::function<void()> onRefillSuccess) {
    auto* popup = popupManager_ ? popupManager_->ShowPopup<shop::NotEnoughHardCurrencyPopup>() : nullptr;
    if (popup == nullptr) return;
    // The callbacks hold their own share of the flag, so it can be read after the flow is
    // destroyed; test it before using any member.
    std::shared_ptr<bool> alive = alive_;
    popup->Initialize(reward, [this, alive, reward, position, onRefillSuccess] {
        if (!*alive) return;
        showVideo_(kVideoPlacement, [this, alive, reward, position, onRefillSuccess](bool rewarded) {
            // Checked again because the flow may have gone while the video played.
            if (!rewarded || !*alive) return;
            if (hardCurrencyController_) hardCurrencyController_->Add(reward, position, false);
            // Counted only after an earned reward, so a video broken off does not use up the cap.
            storage_.IncrementViewCount(config_.adViewCapping, config_.cappingResetHours);
            // Runs last, when the reward has been added and the view counted.
            if (onRefillSuccess) onRefillSuccess();
        });
    });
}

}  // namespace hw::hud
