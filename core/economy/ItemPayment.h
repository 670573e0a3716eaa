#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/economy/HardCurrencySource.h"
#include "services/ads/AdsSource.h"

namespace hw::services {
class RewardVideoController;
class AdsSkipTicketsController;
}  // namespace hw::services

namespace hw::core {

class MoneyController;
class HardCurrencyController;

// What one item of a shop (a furniture skin, a cloth) costs, and where its payment is recorded.
struct ItemPrice {
    enum class Kind { Free, Money, Videos, HardCurrency };

    Kind kind = Kind::Free;
    std::int32_t amount = 0;  // the money or hard-currency price
    std::int32_t videos = 1;  // videos to watch; below 1 counts as 1
    std::string moneySource;  // the money spend's placement
    HardCurrencySource hardCurrencySource = HardCurrencySource::Cloth;
    std::string videoPlacement;  // the rewarded video's placement
    std::string watchId;         // the item's video-watch count is kept under watchId + "_wcount"
    services::AdsSource ticketSource = services::AdsSource::Cloth;
};

// Takes an item's price, then grants the item: the grant runs only once the payment went through.
class ItemPayment {
  public:
    enum class Result {
        Granted,       // paid in full and granted
        Counted,       // one more video counted; more are needed
        NotEnough,     // the balance is short: nothing was taken
        LowCashOffer,  // the money is short and the low-cash offer opens instead: nothing else happens
        NoVideo,       // neither a video nor a ticket: nothing counted
        VideoFailed,   // the video did not complete: nothing counted
        NotForSale,    // not sold this way (owned, a kind the shop does not sell, a price below zero)
    };

    ItemPayment(MoneyController* money, HardCurrencyController* hardCurrency,
                services::RewardVideoController* rewardVideo, services::AdsSkipTicketsController* tickets);

    // grant runs before done(Granted); done runs once, maybe at once (for a video, when it ends). A money
    // price the balance does not cover asks the low-cash offer first.
    void Pay(const ItemPrice& price, std::function<void()> grant, std::function<void(Result)> done);

    static std::int32_t WatchedCount(const std::string& watchId);
    static std::int32_t RequiredVideos(std::int32_t videos) { return videos < 2 ? 1 : videos; }

  private:
    static bool CountWatch(const ItemPrice& price);

    MoneyController* money_;
    HardCurrencyController* hardCurrency_;
    services::RewardVideoController* rewardVideo_;
    services::AdsSkipTicketsController* tickets_;
};

}  // namespace hw::core
