/*
 * Declares the controller that joins the ad offer's cooldown, unlock state and settings to its
 * button on the game screen. Initialize has to run once the cooldown service and the unlock
 * controller are there to be asked, and Dispose ends what it subscribed to. The services are
 * shared, while the view belongs to the screen and is held weakly.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "shop/offers/AdOfferState.h"

namespace hw::core {
class StatItemsApplier;
class UIButtonManager;
}  // namespace hw::core
namespace hw::services {
class AdsSkipTicketsController;
class RewardVideoController;
}  // namespace hw::services
namespace hw::ui {
class ScreenManager;
}

namespace hw::shop {

class AdOfferCooldownService;
class AdOfferUnlockController;
class AdOfferView;
struct AdOfferSettings;

// The HUD ad offer's button: hidden until the offer opens (and for good in a house with nothing to
// offer), then a tap pays the current view's money ("hud_rv_offer") for a spent ticket, while tickets are
// left, or for a watched video ("ad_offer"), and moves the cycle on.
class AdOfferViewController : public platform::IDisposable {
  public:
    static constexpr const char* kPlacement = "ad_offer";
    static constexpr const char* kRewardSource = "hud_rv_offer";

    using Inject =
        platform::Deps<ui::ScreenManager, AdOfferCooldownService, AdOfferUnlockController, AdOfferSettings,
                       services::RewardVideoController, services::AdsSkipTicketsController,
                       core::StatItemsApplier, core::UIButtonManager>;
    // The parameters stand in the order of the types in Inject. Without screens, cooldown or
    // unlock, Initialize stops before it subscribes to anything.
    AdOfferViewController(std::shared_ptr<ui::ScreenManager> screens,
                          std::shared_ptr<AdOfferCooldownService> cooldown,
                          std::shared_ptr<AdOfferUnlockController> unlock,
                          std::shared_ptr<const AdOfferSettings> settings,
                          std::shared_ptr<services::RewardVideoController> rewardVideo,
                          std::shared_ptr<services::AdsSkipTicketsController> tickets,
                          std::shared_ptr<core::StatItemsApplier> statItems,
                          std::shared_ptr<core::UIButtonManager> buttons);
    ~AdOfferViewController() override;
    // Not copyable, because subscriptions and callbacks hold the address of this one object.
    AdOfferViewController(const AdOfferViewController&) = delete;
    AdOfferViewController& operator=(const AdOfferViewController&) = delete;

    void Initialize();
    void Dispose() override;

    // The amount for the cycle's current view, so it can change as soon as the cooldown service
    // has counted a watched ad.
    std::int32_t GetRewardMoneyCount() const;

  private:
    void Hide();
    void OnUnlocked();
    // Also called with an unchanged state when the video or the tickets change.
    void OnStateChanged(AdOfferState state);
    void OnClick();
    // Shared end of the ticket and video paths; a ticket passes true.
    void OnAdWatched(bool success);
    bool TicketsLeft() const;
    bool VideoReady() const;

    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<AdOfferCooldownService> cooldown_;
    std::shared_ptr<AdOfferUnlockController> unlock_;
    std::shared_ptr<const AdOfferSettings> settings_;
    std::shared_ptr<services::RewardVideoController> rewardVideo_;
    std::shared_ptr<services::AdsSkipTicketsController> tickets_;
    std::shared_ptr<core::StatItemsApplier> statItems_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    // Looked up again at each use, since the view can go while subscriptions or a video are still
    // running.
    platform::WeakRef<AdOfferView> view_;
    platform::CompositeDisposable disposables_;
    // Callbacks that disposables_ does not cover keep a weak_ptr to this; its value is not read,
    // just whether it still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::shop
