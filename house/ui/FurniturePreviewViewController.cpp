/*
 * Drives one skin card: works out ownership and locks, wires the card's buttons and answers the
 * clicks. Initialize reads the starting state, pushes it to the view and subscribes to the
 * container's events and, for a skin still to be bought, to balances or videos. Select and equip
 * clicks go to the container, whose events set the selected frame and the equip mark. A buy goes
 * to the purchase service, and its result comes back through a callback.
 */
#include "house/ui/FurniturePreviewViewController.h"

#include "core/economy/CurrentPlayerTotals.h"
#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "core/progression/ITrophyRoadPopupOpener.h"
#include "house/customize/CustomizeLibraryService.h"
#include "house/customize/FurnitureSkinData.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "house/customize/RoomFurnitureContainer.h"
#include "house/ui/FurniturePreviewView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedString.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::house {

namespace {

std::string FurnitureText(const char* entry) {
    return platform::LocalizedString("FurnitureTable", entry).GetLocalizedString();
}

// These names go into the purchase event. The switch has no default, so compilers that check enum
// coverage can point out a kind without a case; the last return covers a value outside the enum.
std::string_view UnlockTypeName(UnlockFurnitureType type) {
    switch (type) {
        case UnlockFurnitureType::None:
            return "None";
        case UnlockFurnitureType::Money:
            return "Money";
        case UnlockFurnitureType::RewardVideo:
            return "RewardVideo";
        case UnlockFurnitureType::Purchase:
            return "Purchase";
        case UnlockFurnitureType::Default:
            return "Default";
        case UnlockFurnitureType::HardCurrency:
            return "HardCurrency";
    }
    return "None";
}

template <class T, class F>
void Watch(platform::CompositeDisposable& into, const T& property, F onChange) {
    into.Add(std::make_shared<platform::Subscription>(property.Subscribe(std::move(onChange))));
}

}  // namespace

// The skin must not be null; the container may be, and the card then shows its state but neither
// selects nor equips. Ownership is settled before the view is filled, because the lock depends on
// it. Listeners are added on top of earlier ones, so call this once per card.
void FurniturePreviewViewController::Initialize(bool lockedByBaseSkin, bool lockedByHouseIndex,
                                                std::shared_ptr<const FurnitureSkinData> skin,
                                                const std::string& objectGuid, const std::string& modelGuid,
                                                int uniqueIndex, RoomFurnitureContainer* container) {
    skin_ = std::move(skin);
    gameObject().SetName("Card_" + skin_->SkinGuid);  // the player's command names a card by its skin
    container_ = container;
    choice_ = {container ? container->RoomGuid() : std::string(),
               objectGuid,
               modelGuid,
               skin_->SkinGuid,
               uniqueIndex,
               container_};
    lockedByBaseSkin_ = lockedByBaseSkin;
    lockedByHouseIndex_ = lockedByHouseIndex;
    ObjectsCustomizeDataController* owned = services_.owned;
    // -1 means no trophy-road lock, so index 0 is a real lock. Without the ownership service the
    // skin counts as neither blocked nor owned.
    lockedByTrophyRoadIndex_ =
        owned ? owned->IndexOfSkinBlockedByTrophyRoad(objectGuid, modelGuid, skin_->SkinGuid) : -1;
    owned_ = owned && owned->IsSkinBought(objectGuid, modelGuid, skin_->SkinGuid);
    // A skin of the Default kind is owned as soon as its card is made.
    if (!owned_ && skin_->UnlockType == UnlockFurnitureType::Default && owned) {
        owned->AddUnlockedSkin(objectGuid, modelGuid, skin_->SkinGuid);
        owned_ = true;
        onSkinBought_.Invoke();
    }
    const bool equipped =
        container && container->IsEquipped(objectGuid, modelGuid, uniqueIndex, skin_->SkinGuid);
    FurniturePreviewView* view = furniturePreviewView;
    if (view) {
        view->Init(skin_, owned_, equipped);
        // Init leaves the card unlocked and picks no sprite for the price buttons; SetBought and
        // SetLockedState add those.
        view->SetBought(owned_, CanAfford());
        view->SetLockedState(IsLocked());
        view->Select(equipped);
        view->Equip(equipped);
    }
    // The callbacks may run after the card is gone, so they hold it weakly and do nothing then.
    platform::WeakRef<FurniturePreviewViewController> self(this);
    if (view) {
        if (view->SelectButton)
            view->SelectButton->onClick().AddListener([self] {
                if (auto* card = self.Get()) card->ClickSelect();
            });
        if (view->EquipButton)
            view->EquipButton->onClick().AddListener([self] {
                if (auto* card = self.Get()) card->ClickEquip();
            });
        for (platform::Button* buy :
             {view->BuyMoneyButton, view->BuyRewardVideoButton, view->BuyHardCurrencyButton})
            if (buy)
                buy->onClick().AddListener([self] {
                    if (auto* card = self.Get()) card->ClickBuy();
                });
    }
    if (container) {
        // Copied for the callbacks, since the parameter is a reference that may not last beyond
        // this call. Each card compares the event with its own model and skin, so one event turns
        // a matching card on and the others off.
        const std::string model = modelGuid, guid = skin_->SkinGuid;
        subscriptions_.Add(std::make_shared<platform::Subscription>(
            container->OnSelect().Subscribe([self, model, guid](const SkinSelection& shown) {
                if (auto* card = self.Get(); card && card->furniturePreviewView)
                    card->furniturePreviewView->Select(shown.modelGuid == model && shown.skinGuid == guid);
            })));
        subscriptions_.Add(std::make_shared<platform::Subscription>(
            container->OnEquip().Subscribe([self, model, guid](const SkinSelection& saved) {
                if (auto* card = self.Get(); card && card->furniturePreviewView)
                    card->furniturePreviewView->Equip(saved.modelGuid == model && saved.skinGuid == guid);
            })));
    }
    // An owned skin needs no price or video updates. Past this line a view exists, which the
    // balance callbacks below count on.
    if (owned_ || !view) return;
    // The controls follow the balances and the videos while the skin is for sale.
    if (skin_->UnlockType == UnlockFurnitureType::Money && services_.money)
        Watch(subscriptions_, services_.money->Money(), [self](std::int32_t) {
            if (auto* card = self.Get(); card && !card->owned_)
                card->furniturePreviewView->SetAffordability(card->CanAfford());
        });
    if (skin_->UnlockType == UnlockFurnitureType::HardCurrency && services_.hardCurrency)
        Watch(subscriptions_, services_.hardCurrency->Amount(), [self](std::int32_t) {
            if (auto* card = self.Get(); card && !card->owned_)
                card->furniturePreviewView->SetAffordability(card->CanAfford());
        });
    if (skin_->UnlockType == UnlockFurnitureType::RewardVideo) {
        if (services_.rewardVideo)
            Watch(subscriptions_, services_.rewardVideo->IsRvAvailable(), [self](bool) {
                if (auto* card = self.Get()) card->RefreshVideos();
            });
        if (services_.tickets)
            Watch(subscriptions_, services_.tickets->Tickets(), [self](std::int32_t) {
                if (auto* card = self.Get()) card->RefreshVideos();
            });
        // Runs after the view's redraws above, since the counter shows only while the video button
        // is active.
        RefreshVideos();
    }
}

// The trophy-road and house locks hold even for an owned skin; the base-skin lock drops once the
// skin is owned.
bool FurniturePreviewViewController::IsLocked() const {
    return lockedByTrophyRoadIndex_ != -1 || lockedByHouseIndex_ || (lockedByBaseSkin_ && !owned_);
}

// A balance equal to the price is enough: 500 against 500 passes. Kinds other than HardCurrency
// are compared by money, and a missing controller counts as not affordable.
bool FurniturePreviewViewController::CanAfford() const {
    if (skin_->UnlockType == UnlockFurnitureType::HardCurrency)
        return services_.hardCurrency && services_.hardCurrency->Amount().Value() >= skin_->HardCurrencyPrice;
    return services_.money && services_.money->Money().Value() >= skin_->Money;
}

void FurniturePreviewViewController::RefreshVideos() {
    if (!furniturePreviewView || skin_->UnlockType != UnlockFurnitureType::RewardVideo) return;
    furniturePreviewView->SetRvProgress(FurnitureSkinPurchase::WatchedCount(choice_),
                                        FurnitureSkinPurchase::RequiredVideos(*skin_));
    furniturePreviewView->SetRvAvailable(
        services_.rewardVideo && services_.rewardVideo->IsRvAvailable().Value(),
        services_.tickets && services_.tickets->Tickets().Value() > 0);
}

// Lifts only the base-skin lock. A house lock keeps the card as it is, and a trophy-road lock
// leaves it shown as locked.
void FurniturePreviewViewController::TryUnlock() {
    lockedByBaseSkin_ = false;
    if (lockedByHouseIndex_) return;
    if (furniturePreviewView) furniturePreviewView->SetLockedState(lockedByTrophyRoadIndex_ != -1);
}

// The locks are tested in a fixed order and the first that holds answers the click: with both a
// trophy-road and a house lock, the trophy road opens and no tooltip shows. Only an unlocked card
// reaches the container.
void FurniturePreviewViewController::ClickSelect() {
    if (!furniturePreviewView) return;
    if (lockedByTrophyRoadIndex_ != -1) {
        // The point whose claim frees the skin, instead of a preview.
        if (services_.trophyRoad) services_.trophyRoad->OpenAtStep(lockedByTrophyRoadIndex_);
        return;
    }
    if (lockedByHouseIndex_) {
        furniturePreviewView->ShowTooltip(FurnitureText("furniture_locked_by_house"));
        return;
    }
    if (lockedByBaseSkin_ && !owned_) {
        furniturePreviewView->ShowTooltip(FurnitureText("furniture_locked_by_base_skin"));
        return;
    }
    if (RoomFurnitureContainer* container = container_.Get())
        container->Select(choice_.objectGuid, choice_.modelGuid, choice_.uniqueIndex, choice_.skinGuid,
                          false);
}

// Unlike ClickSelect, this passes true to Select and follows it with SaveEquip. The container is
// held weakly, so it is looked up at each click, and the click is dropped when it is gone.
void FurniturePreviewViewController::ClickEquip() {
    RoomFurnitureContainer* container = container_.Get();
    if (!owned_ || !container) return;
    container->Select(choice_.objectGuid, choice_.modelGuid, choice_.uniqueIndex, choice_.skinGuid, true);
    container->SaveEquip(choice_.objectGuid, choice_.modelGuid, choice_.uniqueIndex, choice_.skinGuid);
}

// Owned and locked skins are refused here, whatever the view shows; the price is left to the
// purchase service, which reports NotEnough.
void FurniturePreviewViewController::ClickBuy() {
    if (owned_ || IsLocked() || !services_.purchase) return;
    platform::WeakRef<FurniturePreviewViewController> self(this);
    services_.purchase->Buy(choice_, *skin_, [self](FurnitureSkinPurchase::Result result) {
        FurniturePreviewViewController* card = self.Get();
        if (!card) return;
        switch (result) {
            case FurnitureSkinPurchase::Result::Granted:
                card->Granted();
                break;
            case FurnitureSkinPurchase::Result::Counted:
                card->RefreshVideos();
                break;
            case FurnitureSkinPurchase::Result::NotEnough:
                card->onNotEnoughCurrency_.Invoke();
                break;
            case FurnitureSkinPurchase::Result::NoVideo:
                if (card->furniturePreviewView)
                    card->furniturePreviewView->ShowTooltip(FurnitureText("no_video_available"));
                break;
            case FurnitureSkinPurchase::Result::LowCashOffer:
            case FurnitureSkinPurchase::Result::VideoFailed:
            case FurnitureSkinPurchase::Result::NotForSale:
                break;
        }
    });
}

// owned_ is set first because the event's listeners may come back to the card, IsLocked reads it,
// and the balance callbacks stop touching the view once it is true.
void FurniturePreviewViewController::Granted() {
    owned_ = true;
    onSkinBought_.Invoke();
    RecordAnalytics();
    if (furniturePreviewView) {
        furniturePreviewView->SetBought(true, true);
        // Recomputed rather than cleared, because buying lifts only the base-skin lock.
        furniturePreviewView->SetLockedState(IsLocked());
    }
}

// Changes nothing on the card: without analytics, container or skin the event is dropped and the
// grant still stands.
void FurniturePreviewViewController::RecordAnalytics() const {
    RoomFurnitureContainer* container = container_.Get();
    ICustomizeLibraryService* library = CustomizeLibraryService::Instance();
    if (!services_.analytics || !container || !skin_) return;
    const int houseIndex = core::HouseIndexContainer::Instance().HouseIndex();
    const std::string areaType(core::EnumName(container->AreaType()));
    // The walls go by their room's name, a piece by its model's template; without one there is no event.
    std::string modelName = areaType;
    if (choice_.objectGuid != choice_.modelGuid) {
        std::shared_ptr<const platform::Template> prefab =
            library ? library->GetPrefab(houseIndex, choice_.objectGuid, choice_.modelGuid) : nullptr;
        // A missing library service ends here as well, since the prefab is then null.
        if (!prefab) return;
        modelName = prefab->key();
    }
    services_.analytics->RecordBuyFurniture(modelName, skin_->SkinGuid, houseIndex, areaType,
                                            UnlockTypeName(skin_->UnlockType), core::CurrentPlayerTotals());
}

}  // namespace hw::house
