#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::shop {

class WeddingProgressService;

// The hot offer: a one-time offer that opens after the household's wedding (or past the first house).
// Taken is saved at once ("HotOfferPurchased"); the scripted events read it to open the hot category.
class HotOfferController : public platform::IDisposable {
  public:
    static constexpr const char* kHotOfferPurchasedSaveKey = "HotOfferPurchased";

    // The grant step of a take; false when the take did not go through.
    using Take = std::function<bool()>;

    using Inject = platform::Deps<WeddingProgressService>;
    explicit HotOfferController(std::shared_ptr<WeddingProgressService> wedding = nullptr);
    ~HotOfferController() override;
    HotOfferController(const HotOfferController&) = delete;
    HotOfferController& operator=(const HotOfferController&) = delete;

    static HotOfferController* Instance() { return instance_; }

    void Initialize();
    void Dispose() override;

    platform::ReadOnlyReactiveProperty<bool> CanBeShown() const { return canBeShown_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> IsPurchased() const { return isPurchased_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> IsInitialized() const { return isInitialized_.AsReadOnly(); }

    // The grant: taken from now on, saved at once.
    void PurchaseHotOffer();
    // Where a take goes through (the hot offer's grant step); without one the grant runs directly.
    void SetTake(Take take) { take_ = std::move(take); }
    // The take: the grant step runs and `callback` hears whether it went through.
    void TryPurchaseHotOfferWithCallback(const std::function<void(bool)>& callback);

  private:
    void UpdateCanBeShown();

    std::shared_ptr<WeddingProgressService> wedding_;
    platform::ReactiveProperty<bool> isPurchased_{false};
    platform::ReactiveProperty<bool> isInitialized_{false};
    platform::ReactiveProperty<bool> canBeShown_{false};
    Take take_;
    platform::CompositeDisposable subscriptions_;
    static inline HotOfferController* instance_ = nullptr;
};

}  // namespace hw::shop
