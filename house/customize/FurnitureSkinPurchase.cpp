#include "house/customize/FurnitureSkinPurchase.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "house/customize/FurniturePrefsController.h"
#include "house/customize/FurnitureSkinData.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "house/customize/RoomFurnitureContainer.h"
#include "platform/runtime/Preferences.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"

namespace hw::house {

namespace {

std::string WatchCountKey(const FurnitureSkinChoice& choice) {
    return choice.PlacementId() + "_wcount";
}

}  // namespace

FurnitureSkinPurchase::FurnitureSkinPurchase(core::MoneyController* money,
                                             core::HardCurrencyController* hardCurrency,
                                             services::RewardVideoController* rewardVideo,
                                             services::AdsSkipTicketsController* tickets,
                                             ObjectsCustomizeDataController* owned,
                                             FurniturePrefsController* equipped)
    : money_(money),
      hardCurrency_(hardCurrency),
      rewardVideo_(rewardVideo),
      tickets_(tickets),
      owned_(owned),
      equipped_(equipped) {}

std::int32_t FurnitureSkinPurchase::WatchedCount(const FurnitureSkinChoice& choice) {
    return std::max(platform::Preferences::Current().GetInt(WatchCountKey(choice), 0), 0);
}

std::int32_t FurnitureSkinPurchase::RequiredVideos(const FurnitureSkinData& skin) {
    return skin.RewardVideosRequired < 2 ? 1 : skin.RewardVideosRequired;
}

void FurnitureSkinPurchase::Buy(const FurnitureSkinChoice& choice, const FurnitureSkinData& skin,
                                std::function<void(Result)> done) {
    if (owned_ && owned_->IsSkinBought(choice.objectGuid, choice.modelGuid, choice.skinGuid)) {
        done(Result::NotForSale);
        return;
    }
    switch (skin.UnlockType) {
        case UnlockFurnitureType::Money: {
            if (skin.Money < 0) break;  // a catalogue price below zero would pay the player
            if (!money_ || money_->Money().Value() < skin.Money) {
                done(Result::NotEnough);
                return;
            }
            money_->AddMoney(kMoneySource, -skin.Money, {}, false);
            MarkBoughtAndEquip(choice);
            done(Result::Granted);
            return;
        }
        case UnlockFurnitureType::HardCurrency: {
            // Granted only when the spend went through.
            if (!hardCurrency_ || !hardCurrency_->Spend(skin.HardCurrencyPrice,
                                                        core::HardCurrencySource::Furniture, {}, false)) {
                done(Result::NotEnough);
                return;
            }
            MarkBoughtAndEquip(choice);
            done(Result::Granted);
            return;
        }
        case UnlockFurnitureType::RewardVideo: {
            // A ticket stands for one video, without showing one.
            if (tickets_ && tickets_->Tickets().Value() > 0) {
                tickets_->AddTickets(-1, {}, false);
                done(CountWatch(choice, skin));
                return;
            }
            if (!rewardVideo_ || !rewardVideo_->IsRvAvailable().Value()) {
                done(Result::NoVideo);
                return;
            }
            auto finish = std::make_shared<std::function<void(Result)>>(std::move(done));
            rewardVideo_->TryShowRewardVideo(kVideoPlacement, [this, choice, skin, finish](bool watched) {
                (*finish)(watched ? CountWatch(choice, skin) : Result::VideoFailed);
            });
            return;
        }
        case UnlockFurnitureType::Default:
            MarkBoughtAndEquip(choice);
            done(Result::Granted);
            return;
        case UnlockFurnitureType::None:
        case UnlockFurnitureType::Purchase:
            break;
    }
    done(Result::NotForSale);
}

FurnitureSkinPurchase::Result FurnitureSkinPurchase::CountWatch(const FurnitureSkinChoice& choice,
                                                                const FurnitureSkinData& skin) {
    // The count is kept after the grant, as a started skin keeps its count across restarts.
    const std::int32_t count = WatchedCount(choice) + 1;
    platform::Preferences::Current().SetInt(WatchCountKey(choice), count);
    (void)platform::Preferences::Current().Save();
    if (count < RequiredVideos(skin)) return Result::Counted;
    MarkBoughtAndEquip(choice);
    return Result::Granted;
}

void FurnitureSkinPurchase::MarkBoughtAndEquip(const FurnitureSkinChoice& choice) {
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
    if (equipped_->SaveEquipped(choice.roomGuid, choice.objectGuid, choice.modelGuid, choice.uniqueIndex,
                                choice.skinGuid))
        return;
    // The piece's entry comes with the room's furniture registration; a first equip makes it.
    equipped_->AddEquippedCustomizeData(
        choice.roomGuid, {choice.objectGuid, choice.modelGuid, choice.skinGuid, -1, choice.uniqueIndex});
}

}  // namespace hw::house
