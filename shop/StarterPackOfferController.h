#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/economy/StatItemData.h"
#include "core/time/Timer.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subject.h"
#include "platform/runtime/Unit.h"
#include "shop/offers/IStarterPackOfferPopup.h"
#include "shop/offers/StarterPackLogic.h"

namespace hw::core {
class IReadonlyTimer;
class StatItemsApplier;
class UIButtonManager;
}  // namespace hw::core
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::ui {
class PopupManager;
}

namespace hw::shop {

class OfferPurchase;
class StarterPackPurchaseStrategy;
struct StarterPackPurchaseData;

// The starter packs, offered one after another from the shop's unlock: each waits its delay, then can be
// taken for its window; a window that runs out untaken starts the next pack, and after the last nothing
// is offered. A taken pack pays nothing at once: its three days are collected in the popup, each once its
// wait from the last collection is over, and after the third the offer is over for good. All instants
// are saved, so waits run on while the game is closed. Drives the popup's buttons. Main thread only.
class StarterPackOfferController {
  public:
    using PurchaseData = StarterPackStorage::PurchaseData;
    using CollectData = StarterPackStorage::CollectData;
    using PopupViewState = IStarterPackOfferPopup::PopupViewState;

    using Inject =
        platform::Deps<progression::TrophyRoadController, OfferPurchase, StarterPackPurchaseStrategy,
                       core::StatItemsApplier, ui::PopupManager, core::UIButtonManager>;
    StarterPackOfferController(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                               std::shared_ptr<OfferPurchase> offerPurchase,
                               std::shared_ptr<StarterPackPurchaseStrategy> purchaseStrategy,
                               std::shared_ptr<core::StatItemsApplier> statItemsApplier,
                               std::shared_ptr<ui::PopupManager> popupManager,
                               std::shared_ptr<core::UIButtonManager> buttons);
    ~StarterPackOfferController();
    StarterPackOfferController(const StarterPackOfferController&) = delete;
    StarterPackOfferController& operator=(const StarterPackOfferController&) = delete;

    void Setup();
    void Dispose();
    bool IsSetUp() const { return IsInitialized(); }
    bool IsInitialized() const { return isInitialized_; }
    // The popup it drives; found in the popup manager at Setup when none is given.
    void SetPopup(IStarterPackOfferPopup* popup);

    platform::ReadOnlyReactiveProperty<bool> CanBeShown() const { return canBeShown_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> CanBePurchased() const { return canBePurchased_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> HasNotification() const { return hasNotification_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> IsNewOffer() const { return isNewOffer_.AsReadOnly(); }
    bool IsPurchased() const;
    bool IsCompleted() const;
    std::int32_t CollectDayIndex() const;
    bool IsRewardReadyToCollect() const;
    // Seconds to the next day; true while that is 0 or more.
    bool TryGetCollectTime(float& seconds) const;

    platform::Observable<platform::Unit> OnCollected() const { return onCollected_; }
    platform::Observable<const StarterPackPurchaseData*> OnPackDataChanged() const {
        return onPackDataChanged_;
    }
    // Each second while the window runs (its timer), and while a day is awaited (that day's countdown).
    platform::Observable<const core::IReadonlyTimer*> OnTimerUpdate() const { return onTimerUpdate_; }
    // A pack became taken.
    platform::Observable<platform::Unit> OnPurchase() const { return onPurchase_; }
    const core::IReadonlyTimer& PurchaseTimer() const { return purchaseTimer_; }

    const StarterPackPurchaseData* GetCurrentOffer() const;
    std::int32_t GetCurrentOfferIndex() const;
    static const StarterPackPurchaseData* GetOfferData(std::int32_t index);
    // Every item of the current pack's three days, merged by kind in order of first appearance.
    std::vector<core::StatItemData> GetFullOfferItems() const;
    StarterPackLogic* Logic() { return logic_.get(); }

    void SetupOpenedStarterPack();
    // Takes the opened pack through the starter-pack grant step while a pack can be taken; else false.
    void PurchaseStarterPack(std::function<void(bool)> callback);
    // The grant step's reports.
    void RefreshData(const CollectData& collect, const PurchaseData& purchase);
    void SetPurchased(const StarterPackPurchaseData* pack);

    // The popup's buttons.
    void PurchaseButton_OnClick();
    void CollectButton_OnClick();
    void CloseButton_OnClick();

    // Storage for the grant step.
    static PurchaseData LoadPurchaseData() { return StarterPackStorage::LoadPurchaseData(); }
    static void SavePurchaseData(const PurchaseData& data) { StarterPackStorage::SavePurchaseData(data); }
    static void SaveCollectData(const CollectData& data) { StarterPackStorage::SaveCollectData(data); }

  private:
    void AttachPopup();
    void DetachPopup();
    void RecalculateCanBeShown();
    void SetTimerAvailable(bool available);
    void UpdateStarterPackView();
    void RefreshNotification();
    void SetupDelayToShowTimer();
    void OpenWindow();
    void SetupPurchaseTimer();
    void RefreshPurchaseTimer();
    void HandlePurchaseTimerExpiry();
    void SetupRemainTime();
    void RefreshRemainTime();
    void Feedback(platform::Button* button);

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<OfferPurchase> offerPurchase_;
    std::shared_ptr<StarterPackPurchaseStrategy> purchaseStrategy_;
    std::shared_ptr<core::StatItemsApplier> statItemsApplier_;
    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::unique_ptr<StarterPackLogic> logic_;
    IStarterPackOfferPopup* popup_ = nullptr;
    bool popupGiven_ = false;
    bool isTimerAvailable_ = false;
    bool isInitialized_ = false;
    platform::ReactiveProperty<bool> canBeShown_{false};
    platform::ReactiveProperty<bool> canBePurchased_{false};
    platform::ReactiveProperty<bool> hasNotification_{false};
    platform::ReactiveProperty<bool> isNewOffer_{false};
    platform::Subject<platform::Unit> onCollected_;
    platform::Subject<const StarterPackPurchaseData*> onPackDataChanged_;
    platform::Subject<const core::IReadonlyTimer*> onTimerUpdate_;
    platform::Subject<platform::Unit> onPurchase_;
    core::Timer delayTimer_;
    core::Timer purchaseTimer_;
    core::Timer collectTimer_;
    platform::CompositeDisposable delayDisposable_;
    platform::CompositeDisposable purchaseTimerDisposable_;
    platform::CompositeDisposable collectRemainTimerDisposable_;
    platform::CompositeDisposable lifetimeDisposables_;
    platform::CompositeDisposable takeHandler_;
    platform::CompositeDisposable popupHandlers_;
};

}  // namespace hw::shop
