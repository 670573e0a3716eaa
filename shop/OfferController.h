#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/time/Timer.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subject.h"

namespace hw::core {
class IReadonlyTimer;
}
namespace hw::progression {
class TrophyRoadController;
}

namespace hw::shop {

class HouseGiftPurchaseStrategy;
class OfferPurchase;
struct OfferPurchaseData;

// The unlock offer of the current house (a house gift, one per house after the first): which offer is
// active, its window, and the saved progress of every offer ever started ("ShopOffersDataKey"). An offer
// starts once its trophy-road feature is unlocked, waits its delay, then can be taken until its window
// runs out; taken or run out, it is over for good. Ticks once a second on the game clock, so a window
// runs on while the game is closed. Main thread only.
class OfferController {
  public:
    static constexpr const char* kOffersDataKey = "ShopOffersDataKey";

    // One offer that was ever started.
    struct OfferData {
        bool IsCompleted = false;
        platform::DateTime startOfferTime;  // UTC
        std::int32_t offerIndex = -1;       // into ShopSettings::ShopUnlockOffersData
    };

    using Inject =
        platform::Deps<progression::TrophyRoadController, OfferPurchase, HouseGiftPurchaseStrategy>;
    OfferController(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                    std::shared_ptr<OfferPurchase> offerPurchase,
                    std::shared_ptr<HouseGiftPurchaseStrategy> houseGift);
    ~OfferController();
    OfferController(const OfferController&) = delete;
    OfferController& operator=(const OfferController&) = delete;

    // Loads the records and follows the current house; then announces itself on OnInitialized.
    void Setup();
    void Dispose();
    bool IsSetUp() const { return isSetUp_; }

    // Every controller that finishes its Setup; cards made before it listen here.
    static platform::Observable<OfferController*> OnInitialized();

    std::int32_t CurrentOfferIndex() const;
    bool HasActiveOffer() const;
    // The active offer, else the current house's (when configured), else none.
    const OfferPurchaseData* GetCurrentOffer() const;
    static const OfferPurchaseData* GetOfferData(std::int32_t index);

    // Makes the offer of that entry the active one, once its feature is unlocked. An index no offer has
    // clears the active offer and logs why.
    void SetCurrentOffer(std::int32_t index);
    // Takes the active offer through the house-gift grant step; false without an offer that can be taken.
    void PurchaseOffer(std::function<void(bool)> callback);
    // The grant step's report: that offer is over; the current house's is looked at again.
    void SetPurchased(std::int32_t offerIndex);
    bool IsOfferCompleted(std::int32_t offerIndex) const;

    platform::ReadOnlyReactiveProperty<bool> IsAvailableToPurchase() const {
        return isAvailableToPurchase_.AsReadOnly();
    }
    // The current house's offer is over (taken or run out).
    platform::ReadOnlyReactiveProperty<bool> IsPurchased() const { return isPurchased_.AsReadOnly(); }
    // Each second while the window is open.
    platform::Observable<const core::IReadonlyTimer*> OnTimerUpdated() const { return onTimerUpdated_; }
    // The active offer changed: its data, or none when it ended.
    platform::Observable<const OfferPurchaseData*> OnOfferUpdated() const { return onOfferUpdated_; }
    // The active offer's window (its end is the offer's start + delay + window), or none.
    const core::IReadonlyTimer* CurrentOfferTimer() const { return hasTimer_ ? &timer_ : nullptr; }

    // The saved records, for the grant step when no controller is there; unreadable text is logged and
    // reads as no records.
    static std::vector<OfferData> LoadPurchaseData();
    static void SavePurchaseData(const std::vector<OfferData>& records);

  private:
    void FollowHouse(int houseIndex);
    void Evaluate(std::int32_t index);
    void Activate(std::int32_t index);
    void SetupPurchaseTimer();
    void RefreshTimer();
    // The active offer is over: nothing active, IsPurchased true.
    void EndActive();
    void MakeOfferUnavailableAndClear();
    void NextOffer();
    std::optional<std::size_t> Find(std::int32_t index) const;
    void Save() const { SavePurchaseData(offersData_); }

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<OfferPurchase> offerPurchase_;
    std::shared_ptr<HouseGiftPurchaseStrategy> houseGift_;
    std::vector<OfferData> offersData_;
    std::optional<std::size_t> activeOfferData_;  // into offersData_
    const OfferPurchaseData* activeOfferPurchaseData_ = nullptr;
    core::Timer timer_;
    bool hasTimer_ = false;
    platform::ReactiveProperty<bool> isAvailableToPurchase_{false};
    platform::ReactiveProperty<bool> isPurchased_{false};
    platform::Subject<const core::IReadonlyTimer*> onTimerUpdated_;
    platform::Subject<const OfferPurchaseData*> onOfferUpdated_;
    platform::CompositeDisposable purchaseTimerDisposable_;
    platform::CompositeDisposable featureWait_;
    platform::CompositeDisposable disposables_;
    bool isSetUp_ = false;
};

}  // namespace hw::shop
