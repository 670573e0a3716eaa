#pragma once

#include "platform/runtime/Disposable.h"
#include "shop/popup/OfferCardPresenter.h"

namespace hw::core {
class IReadonlyTimer;
}

namespace hw::shop {

class OfferController;
class StarterPackOfferController;
struct OfferPurchaseData;
struct StarterPackPurchaseData;

// The card of the current house's unlock offer: its description, items and window; its button takes it.
// Taken, the card shows its taken look for a second, then makes way for what the controller says next.
class ActiveOfferPresenter final : public OfferCardPresenter {
  public:
    using OfferCardPresenter::OfferCardPresenter;

    void Initialize() override;
    void Dispose() override;
    void HandlePurchase();

  private:
    void ReInitialize(OfferController& controller);
    void HandleAvailabilityChange(bool available);
    void CreateActiveOfferView(const OfferPurchaseData* data);
    void OnPurchaseClicked();
    void UpdateTimer(const core::IReadonlyTimer* timer);
    OfferController* Controller() const;

    const OfferPurchaseData* activeOfferData_ = nullptr;
    bool isPurchasing_ = false;
    platform::CompositeDisposable controllerSubscription_;
};

// The starter pack's card: before the take its sale, contents and countdown, and the button takes it;
// after, the button opens the pack's popup, where the days are collected; with the last day it goes.
class StarterPackOfferPresenter final : public OfferCardPresenter {
  public:
    using OfferCardPresenter::OfferCardPresenter;

    void Initialize() override;
    void Dispose() override;
    void HandleSuccessfulPurchase();

  private:
    void HandleAvailabilityChange(bool available);
    void RefreshStarterPackOfferView();
    void OnPurchaseClicked();
    void ShowPurchasePopup();
    void UpdateTimer(const core::IReadonlyTimer* timer);
    StarterPackOfferController* Controller() const;

    const StarterPackPurchaseData* currentOfferData_ = nullptr;
    platform::CompositeDisposable timerSubscription_;
    platform::CompositeDisposable buttonSubscription_;
};

// The premium trophy road's card, there for the shop's whole life and shown while the road can be
// taken; its button takes it.
class TrophyRoadPremiumOfferPresenter final : public OfferCardPresenter {
  public:
    using OfferCardPresenter::OfferCardPresenter;

    void Initialize() override;

  private:
    void OnSelectClicked();
};

}  // namespace hw::shop
