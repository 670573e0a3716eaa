#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/Inject.h"
#include "platform/runtime/Reactive.h"

namespace hw::services {

class IConfigService;

// The no-ads state ("NoAdsPurchased" = 1): no banner and no interstitials once bought. Whether the banner
// also stays off follows the remote "banner_disable_after_iap". The no-ads offer may be shown once the
// shop is open, while no-ads is not owned, from the interstitials' start house on.
class AdBlockerController {
  public:
    static constexpr const char* kNoAdsPurchasedKey = "NoAdsPurchased";
    static constexpr const char* kBannerDisableAfterIapKey = "banner_disable_after_iap";
    static constexpr bool kBannerDisableAfterIapDefault = true;

    using Inject = platform::Deps<IConfigService>;

    explicit AdBlockerController(std::shared_ptr<IConfigService> config = nullptr);
    ~AdBlockerController();
    AdBlockerController(const AdBlockerController&) = delete;
    AdBlockerController& operator=(const AdBlockerController&) = delete;
    static AdBlockerController* Instance() { return s_instance; }

    void Setup();
    void Dispose();
    bool IsSetUp() const { return isInitialized_.Value(); }

    platform::ReadOnlyReactiveProperty<bool> IsPurchased() const { return isPurchased_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> IsInitialized() const { return isInitialized_.AsReadOnly(); }
    // No-ads is owned and the banner goes with it.
    platform::ReadOnlyReactiveProperty<bool> IsBannerSuppressed() const {
        return isBannerSuppressed_.AsReadOnly();
    }
    platform::ReadOnlyReactiveProperty<bool> CanBeShown() const { return canBeShown_.AsReadOnly(); }

    // The no-ads grant: saved at once.
    void SetPurchased();

    // What the game tells about the offer's conditions.
    void SetShopUnlocked(bool unlocked);
    void SetHouseNumber(std::int32_t houseNumber);  // house index + 1

  private:
    void Refresh();

    static inline AdBlockerController* s_instance = nullptr;
    std::shared_ptr<IConfigService> config_;
    platform::ReactiveProperty<bool> isPurchased_{false};
    platform::ReactiveProperty<bool> isInitialized_{false};
    platform::ReactiveProperty<bool> isBannerSuppressed_{false};
    platform::ReactiveProperty<bool> canBeShown_{false};
    bool bannerDisableAfterIap_ = kBannerDisableAfterIapDefault;
    bool shopUnlocked_ = false;
    std::int32_t houseNumber_ = 0;
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::services
