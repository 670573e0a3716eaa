/*
 * Sells a furniture or wall skin and equips it once it is paid for. Buy turns the skin's unlock
 * type into an ItemPrice and hands it to payment_, together with a callback that runs
 * MarkBoughtAndEquip. That step records ownership and then calls SaveEquip, which goes through the
 * live room when there is one and otherwise writes to the equipped records directly.
 */
#include "house/customize/FurnitureSkinPurchase.h"

#include <utility>

#include "house/customize/FurniturePrefsController.h"
#include "house/customize/FurnitureSkinData.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "house/customize/RoomFurnitureContainer.h"

namespace hw::house {

FurnitureSkinPurchase::FurnitureSkinPurchase(core::MoneyController* money,
                                             core::HardCurrencyController* hardCurrency,
                                             services::RewardVideoController* rewardVideo,
                                             services::AdsSkipTicketsController* tickets,
                                             ObjectsCustomizeDataController* owned,
                                             FurniturePrefsController* equipped)
    : payment_(money, hardCurrency, rewardVideo, tickets), owned_(owned), equipped_(equipped) {}

std::int32_t FurnitureSkinPurchase::WatchedCount(const FurnitureSkinChoice& choice) {
    return core::ItemPayment::WatchedCount(choice.PlacementId());
}

std::int32_t FurnitureSkinPurchase::RequiredVideos(const FurnitureSkinData& skin) {
    return core::ItemPayment::RequiredVideos(skin.RewardVideosRequired);
}

void FurnitureSkinPurchase::Buy(const FurnitureSkinChoice& choice, const FurnitureSkinData& skin,
                                std::function<void(Result)> done) {
    // An owned skin is neither charged nor equipped here. Without ownership records this check is
    // skipped and the sale goes on.
    if (owned_ && owned_->IsSkinBought(choice.objectGuid, choice.modelGuid, choice.skinGuid)) {
        done(Result::NotForSale);
        return;
    }
    core::ItemPrice price;
    price.moneySource = kMoneySource;
    price.hardCurrencySource = core::HardCurrencySource::Furniture;
    price.videoPlacement = kVideoPlacement;
    price.watchId = choice.PlacementId();
    price.ticketSource = services::AdsSource::Furniture;
    // Only the field that matches the unlock type counts: a Money skin with Money 500 and
    // HardCurrencyPrice 20 costs 500 money, and the 20 is ignored.
    switch (skin.UnlockType) {
        case UnlockFurnitureType::Money:
            price.kind = core::ItemPrice::Kind::Money;
            price.amount = skin.Money;
            break;
        case UnlockFurnitureType::HardCurrency:
            price.kind = core::ItemPrice::Kind::HardCurrency;
            price.amount = skin.HardCurrencyPrice;
            break;
        case UnlockFurnitureType::RewardVideo:
            price.kind = core::ItemPrice::Kind::Videos;
            price.videos = skin.RewardVideosRequired;
            break;
        // Still goes through Pay, so a free skin is marked as owned and equipped by the same
        // callback as a paid one.
        case UnlockFurnitureType::Default:
            price.kind = core::ItemPrice::Kind::Free;
            break;
        // Returns before Pay, so nothing is recorded or equipped.
        case UnlockFurnitureType::None:
        case UnlockFurnitureType::Purchase:
            done(Result::NotForSale);
            return;
    }
    // The choice is copied because the caller's reference may be gone when the payment completes.
    // The callback also holds this, so the object has to outlive a payment still under way.
    payment_.Pay(
        price, [this, choice] { MarkBoughtAndEquip(choice); }, std::move(done));
}

void FurnitureSkinPurchase::MarkBoughtAndEquip(const FurnitureSkinChoice& choice) {
    // Ownership is recorded before the equip, so code that reacts to the equip already finds the
    // skin owned.
    if (owned_) owned_->AddUnlockedSkin(choice.objectGuid, choice.modelGuid, choice.skinGuid);
    SaveEquip(choice);
}

void FurnitureSkinPurchase::SaveEquip(const FurnitureSkinChoice& choice) {
    // In the house the room shows the skin with its effect and announces the equip to the cards.
    if (RoomFurnitureContainer* room = choice.room.Get()) {
        room->Select(choice.objectGuid, choice.modelGuid, choice.uniqueIndex, choice.skinGuid, true);
        room->SaveEquip(choice.objectGuid, choice.modelGuid, choice.uniqueIndex, choice.skinGuid);
        return;
    }
    if (!equipped_) return;
    // False means that the room has no entry for this object and unique index, so adding one below
    // cannot create a duplicate.
    if (equipped_->SaveEquipped(choice.roomGuid, choice.objectGuid, choice.modelGuid, choice.uniqueIndex,
                                choice.skinGuid))
        return;
    // The piece's entry comes with the room's furniture registration; a first equip makes it.
    equipped_->AddEquippedCustomizeData(
        choice.roomGuid, {choice.objectGuid, choice.modelGuid, choice.skinGuid, -1, choice.uniqueIndex});
}

}  // namespace hw::house
