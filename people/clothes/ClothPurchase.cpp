/*
 * Sells one cloth: Buy refuses what is owned or blocked, turns the item's kind and cost into an
 * ItemPrice, and hands it to ItemPayment with a grant step that adds the cloth to the bought list.
 */
#include "people/clothes/ClothPurchase.h"

#include <string>
#include <utility>

#include "people/clothes/AvailableClothContainer.h"
#include "people/clothes/SlotData.h"

namespace hw::people {

ClothPurchase::ClothPurchase(core::MoneyController* money, core::HardCurrencyController* hardCurrency,
                             services::RewardVideoController* rewardVideo,
                             services::AdsSkipTicketsController* tickets, AvailableClothContainer* available)
    : payment_(money, hardCurrency, rewardVideo, tickets), available_(available) {}

std::int32_t ClothPurchase::WatchedCount(const SlotData& slot) {
    return core::ItemPayment::WatchedCount(slot.clothName);
}

std::int32_t ClothPurchase::RequiredVideos(const SlotData& slot) {
    return core::ItemPayment::RequiredVideos(slot.rewardVideosCost);
}

void ClothPurchase::Buy(const SlotData& slot, std::function<void(Result)> done) {
    // With no container there is nowhere to record the purchase, so nothing is for sale.
    if (!available_ || available_->IsClothInInventory(slot) ||
        available_->IndexOfClothBlockedByTrophyRoad(slot.clothName) != -1) {
        done(Result::NotForSale);
        return;
    }
    core::ItemPrice price;
    price.moneySource = kMoneySource;
    price.hardCurrencySource = core::HardCurrencySource::Cloth;
    price.videoPlacement = kVideoPlacement;
    // The cloth name identifies the watch count, the same name WatchedCount asks for.
    price.watchId = slot.clothName;
    price.ticketSource = services::AdsSource::Cloth;
    switch (slot.slotBuyType) {
        // None counts as owned and was refused above. Purchase gets here only when its name is
        // missing from the bought list, and is then granted free.
        case SlotBuyType::None:
        case SlotBuyType::Purchase:
            price.kind = core::ItemPrice::Kind::Free;
            break;
        case SlotBuyType::Money:
            price.kind = core::ItemPrice::Kind::Money;
            price.amount = slot.moneyCost;
            break;
        case SlotBuyType::Rv:
            price.kind = core::ItemPrice::Kind::Videos;
            price.videos = slot.rewardVideosCost;
            break;
        case SlotBuyType::HardCurrency:
            price.kind = core::ItemPrice::Kind::HardCurrency;
            price.amount = slot.hardCurrencyCost;
            break;
        // A stored number outside the enum has no price, so it is refused instead of given away.
        default:
            done(Result::NotForSale);
            return;
    }
    AvailableClothContainer* available = available_;
    // The grant keeps its own copy of the name, since payment may finish after the caller's slot
    // is gone. The container is held by plain pointer and must still be alive then.
    std::string name = slot.clothName;
    payment_.Pay(
        price, [available, name] { available->AddBoughtCloth(name); }, std::move(done));
}

}  // namespace hw::people
