#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "services/notifications/NotificationId.h"
#include "shop/ShopItemPurchaseData.h"
#include "shop/popup/ShopSectionPresenter.h"

namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
}  // namespace hw::platform

namespace hw::shop {

class IPurchaseStrategy;
class ShopButtonItemView;

// A currency section of the shop: one free reward on its own timer, then one card per pack. The free card
// counts its cooldown down (whether the shop is open or not) and schedules the section's reminder for its
// end; a pack's take runs the section's grant step and, when it succeeds, adds what the step does not.
// MoneyItemsPresenter, AdsSkipTicketsItemsPresenter and HardCurrencyShopPresenter differ only in their
// Section.
class CurrencyPackSectionPresenter : public ShopSectionPresenter {
  public:
    // What one section's cards show, pay and wait for.
    struct Section {
        bool enabled = true;  // off: `hiddenWhenOff` is hidden and nothing is built
        platform::GameObject* hiddenWhenOff = nullptr;
        ShopItemPurchaseData freePack;
        std::vector<ShopItemPurchaseData> packs;
        std::string prefix;                                               // before every count on the cards
        std::function<std::int32_t(const ShopItemPurchaseData&)> amount;  // shown, and added after the step
        std::function<std::int32_t(const ShopItemPurchaseData&)> bonus;   // shown when bonusLabel > 0
        std::function<bool(double& secondsLeft)> remaining;               // the free reward's cooldown
        std::function<void(std::int32_t count, platform::Vector3 from)> grantFree;
        std::function<void()> collect;  // starts the free reward's cooldown
        services::NotificationId reminder = services::NotificationId::Shop_FreeCash;
        std::shared_ptr<IPurchaseStrategy> step;
        // What a successful step leaves to the section (nothing for money, which the step pays).
        std::function<void(const ShopItemPurchaseData&, platform::Vector3 from)> afterStep;
    };

    CurrencyPackSectionPresenter(ShopPopupDependencies dependencies, platform::RectTransform* container,
                                 Section section);
    ~CurrencyPackSectionPresenter() override;

    void Initialize() override;
    void AddToSequence(platform::Sequence& sequence) override;
    void Dispose() override;

    void RefreshFreeItem();
    void OnFreeItemClicked();
    void OnPurchaseClicked(ShopButtonItemView& card, const ShopItemPurchaseData& pack);
    void UpdateTimerLabel(double secondsLeft);

    // The free card's button (nullptr while there is none), for the shop's tutorial.
    platform::Button* FreeButton() const;
    const std::vector<ShopButtonItemView*>& PackViews() const { return packViews_; }
    ShopButtonItemView* FreeItemView() const { return freeItemView_; }

  private:
    platform::RectTransform* parent_;
    Section section_;
    ShopButtonItemView* freeItemView_ = nullptr;
    std::vector<ShopButtonItemView*> packViews_;
    platform::CompositeDisposable timerDisposable_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Money: free money ("free_money_pack") every ShopFreeMoneyDelay hours, reminder 5; packs paid by the
// cash-pack step ("cash_pack").
class MoneyItemsPresenter final : public CurrencyPackSectionPresenter {
  public:
    MoneyItemsPresenter(ShopPopupDependencies dependencies, platform::RectTransform* container,
                        platform::GameObject* sectionRoot);
};

// Ad-skip tickets, while the shop offers them: free tickets, reminder 8; packs of the ticket service's
// (remote) counts.
class AdsSkipTicketsItemsPresenter final : public CurrencyPackSectionPresenter {
  public:
    AdsSkipTicketsItemsPresenter(ShopPopupDependencies dependencies, platform::RectTransform* container,
                                 platform::GameObject* sectionRoot);
};

// Hard currency, while the feature is on: free hard currency, reminder 7.
class HardCurrencyShopPresenter final : public CurrencyPackSectionPresenter {
  public:
    HardCurrencyShopPresenter(ShopPopupDependencies dependencies, platform::RectTransform* container);
};

}  // namespace hw::shop
