#pragma once

#include <cstdint>
#include <functional>

#include "core/economy/ItemPayment.h"

namespace hw::people {

class AvailableClothContainer;
struct SlotData;

// Obtains a cloth the way its kind says (money, videos or a ticket, hard currency), then adds it to the
// bought clothes, saved at once. The cloth is granted only once its payment went through.
class ClothPurchase {
  public:
    static constexpr const char* kMoneySource = "buy_cloth";
    static constexpr const char* kVideoPlacement = "buy_skin";

    using Result = core::ItemPayment::Result;

    ClothPurchase(core::MoneyController* money, core::HardCurrencyController* hardCurrency,
                  services::RewardVideoController* rewardVideo, services::AdsSkipTicketsController* tickets,
                  AvailableClothContainer* available);

    // NotForSale for a cloth in the inventory already (free or bought) or held back by the trophy road.
    // done runs once, maybe at once.
    void Buy(const SlotData& slot, std::function<void(Result)> done);

    // Watches counted so far (under the cloth name's "_wcount") and the videos the cloth needs (at least 1).
    static std::int32_t WatchedCount(const SlotData& slot);
    static std::int32_t RequiredVideos(const SlotData& slot);

  private:
    core::ItemPayment payment_;
    AvailableClothContainer* available_;
};

}  // namespace hw::people
