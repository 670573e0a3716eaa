#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/BetterTimeSpan.h"
#include "core/time/Timer.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::shop {

class OfferController;
class ShopTicketsService;
class StarterPackOfferController;

// The shop's three timed free rewards (money, hard currency, ad-skip tickets) and what the HUD shop button
// counts. A free reward is ready once its timer has run out; the section that pays it calls the collect
// operation, which locks it for its delay and saves the end of that delay ("ShopFreeMoneyKey",
// "ShopHardCurrencyKey", "ShopFreeAdsSkipTicketsKey": the instant in local-time ticks, decimal). The badge
// and the free-reward count are recounted every second. Main thread only.
class ShopController {
  public:
    static constexpr const char* kFreeMoneyKey = "ShopFreeMoneyKey";
    static constexpr const char* kFreeHardCurrencyKey = "ShopHardCurrencyKey";
    static constexpr const char* kFreeAdsSkipTicketsKey = "ShopFreeAdsSkipTicketsKey";
    static constexpr const char* kNewOfferShowedKey = "ShopNewOfferShowedKey";

    // One contributor to the badge; the same object is counted once.
    using NotificationCheck = std::shared_ptr<const std::function<std::int32_t()>>;

    using Inject = platform::Deps<OfferController, ShopTicketsService, StarterPackOfferController>;
    ShopController(std::shared_ptr<OfferController> offerController,
                   std::shared_ptr<ShopTicketsService> shopTicketsService,
                   std::shared_ptr<StarterPackOfferController> starterPackOfferController);
    ~ShopController();
    ShopController(const ShopController&) = delete;
    ShopController& operator=(const ShopController&) = delete;

    // For callers outside the container (the grant steps); absent before it builds one.
    static ShopController* Instance() { return s_instance; }

    // Loads the timers (a stored value that is no time, or lies further ahead than its delay, is logged
    // and starts over), registers the free rewards' badge checks and starts the one-second recount.
    void Setup();
    void Dispose();

    bool IsFreeMoneyAvailable() const { return freeMoney_.timer.IsExpired(); }
    bool IsFreeHardCurrencyAvailable() const { return freeHardCurrency_.timer.IsExpired(); }
    bool IsFreeAdsSkipTicketsAvailable() const { return freeAdsSkipTickets_.timer.IsExpired(); }

    // Pay nothing: the caller checks the reward is ready, pays it, then collects, which locks it again.
    void CollectFreeMoney();
    void CollectFreeHardCurrency();
    void CollectFreeAdsSkipTickets();

    // True with the seconds left while the reward's timer runs; false with 0 once it has run out.
    bool TryGetRemainingTime(float& secondsLeft) const;
    bool TryGetRemainingHardCurrencyTime(double& secondsLeft) const;
    bool TryGetRemainingAdsSkipTicketsTime(double& secondsLeft) const;

    // The new-offer marker was seen in the shop; stored once and never cleared.
    void SetNewOfferIsShowed();
    bool WasNewOfferShown() const { return wasNewOfferShown_; }

    void AddNotificationCheck(NotificationCheck check);
    void RemoveNotificationCheck(const NotificationCheck& check);

    platform::ReadOnlyReactiveProperty<std::int32_t> NotificationsCount() const {
        return notificationsCount_.AsReadOnly();
    }
    platform::ReadOnlyReactiveProperty<std::int32_t> FreeRewardsCount() const {
        return freeRewardsCount_.AsReadOnly();
    }

    const std::shared_ptr<OfferController>& GetOfferController() const { return offerController_; }
    const std::shared_ptr<StarterPackOfferController>& GetStarterPackOfferController() const {
        return starterPackOfferController_;
    }

  private:
    struct FreeReward {
        const char* key;
        core::Timer timer;
    };

    // The delay of each reward, from the settings.
    static platform::TimeSpan FreeMoneyDelay();
    static platform::TimeSpan FreeHardCurrencyDelay();
    static platform::TimeSpan FreeAdsSkipTicketsDelay();
    static bool IsHardCurrencyEnabled();
    bool IsTicketsEnabled() const;

    void LoadState(FreeReward& reward, platform::TimeSpan delay);
    static void SaveTimer(const FreeReward& reward);
    void Collect(FreeReward& reward, platform::TimeSpan delay);
    void RefreshNotificationsCount();

    static inline ShopController* s_instance = nullptr;
    std::shared_ptr<OfferController> offerController_;
    std::shared_ptr<ShopTicketsService> shopTicketsService_;
    std::shared_ptr<StarterPackOfferController> starterPackOfferController_;
    FreeReward freeMoney_;
    FreeReward freeHardCurrency_;
    FreeReward freeAdsSkipTickets_;
    std::vector<NotificationCheck> notificationChecks_;
    platform::ReactiveProperty<std::int32_t> notificationsCount_{0};
    platform::ReactiveProperty<std::int32_t> freeRewardsCount_{0};
    bool wasNewOfferShown_ = false;
    platform::CompositeDisposable timerDisposable_;
};

}  // namespace hw::shop
