#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/economy/ItemPayment.h"
#include "platform/engine/WeakRef.h"

namespace hw::services {
class RewardVideoController;
class AdsSkipTicketsController;
}  // namespace hw::services

namespace hw::house {

class FurniturePrefsController;
class ObjectsCustomizeDataController;
class RoomFurnitureContainer;
struct FurnitureSkinData;

// One skin of one piece of a room, as the skin card shows it.
struct FurnitureSkinChoice {
    std::string roomGuid;
    std::string objectGuid;
    std::string modelGuid;
    std::string skinGuid;
    int uniqueIndex = 0;
    // The room in the house, when the piece is there: it shows the equipped skin and announces it.
    platform::WeakRef<RoomFurnitureContainer> room;

    // The key of the skin's video-watch count, without its "_wcount".
    std::string PlacementId() const { return objectGuid + "_" + modelGuid + "_" + skinGuid; }
};

// Obtains a skin the way its kind says (money, videos or a ticket, hard currency), then grants it, equips
// it and saves both. A grant happens only once its payment went through.
class FurnitureSkinPurchase {
  public:
    static constexpr const char* kMoneySource = "buy_furniture";
    static constexpr const char* kVideoPlacement = "unlock_furniture";

    using Result = core::ItemPayment::Result;

    FurnitureSkinPurchase(core::MoneyController* money, core::HardCurrencyController* hardCurrency,
                          services::RewardVideoController* rewardVideo,
                          services::AdsSkipTicketsController* tickets, ObjectsCustomizeDataController* owned,
                          FurniturePrefsController* equipped);

    // done runs once, maybe at once.
    void Buy(const FurnitureSkinChoice& choice, const FurnitureSkinData& skin,
             std::function<void(Result)> done);
    // Records the skin as owned and saves it as the piece's equipped skin.
    void MarkBoughtAndEquip(const FurnitureSkinChoice& choice);
    void SaveEquip(const FurnitureSkinChoice& choice);

    static std::int32_t WatchedCount(const FurnitureSkinChoice& choice);
    // Videos the skin needs: at least one.
    static std::int32_t RequiredVideos(const FurnitureSkinData& skin);

  private:
    core::ItemPayment payment_;
    ObjectsCustomizeDataController* owned_;
    FurniturePrefsController* equipped_;
};

}  // namespace hw::house
