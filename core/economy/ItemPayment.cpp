/*
 * Charges for an item by the kind of its price and hands the outcome to done as a Result. Money
 * and hard currency are taken before the grant runs, so a refused charge leaves the item
 * ungranted. A video price can take several calls: a used ticket or a completed video registers
 * one watch, and the grant waits until the count reaches the required number.
 */
#include "core/economy/ItemPayment.h"

#include <algorithm>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/ILowCashOffer.h"
#include "core/economy/MoneyController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/MultiRewardVideoHandler.h"
#include "services/ads/RewardVideoController.h"

namespace hw::core {

ItemPayment::ItemPayment(MoneyController* money, HardCurrencyController* hardCurrency,
                         services::RewardVideoController* rewardVideo,
                         services::AdsSkipTicketsController* tickets)
    : money_(money), hardCurrency_(hardCurrency), rewardVideo_(rewardVideo), tickets_(tickets) {}

std::int32_t ItemPayment::WatchedCount(const std::string& watchId) {
    return std::max(services::MultiRewardVideoHandler().GetWatchedCount(watchId), 0);
}

// done must hold a function, since it is called without a check; grant may be empty.
void ItemPayment::Pay(const ItemPrice& price, std::function<void()> grant, std::function<void(Result)> done) {
    auto granted = [grant, done] {
        if (grant) grant();
        done(Result::Granted);
    };
    switch (price.kind) {
        case ItemPrice::Kind::Free:
            granted();
            return;
        case ItemPrice::Kind::Money:
            if (price.amount < 0) break;  // a catalogue price below zero would pay the player
            // Without a money controller the price counts as not covered, and the offer is asked
            // in that case too.
            if (!money_ || money_->Money().Value() < price.amount) {
                done(ILowCashOffer::TryShowCurrent() ? Result::LowCashOffer : Result::NotEnough);
                return;
            }
            money_->AddMoney(price.moneySource, -price.amount, {}, false);
            granted();
            return;
        case ItemPrice::Kind::HardCurrency:
            if (price.amount < 0) break;
            // Spend makes its own check, and its refusal ends like a short balance.
            if (!hardCurrency_ || hardCurrency_->Amount().Value() < price.amount ||
                !hardCurrency_->Spend(price.amount, price.hardCurrencySource, {}, false)) {
                done(Result::NotEnough);
                return;
            }
            granted();
            return;
        case ItemPrice::Kind::Videos: {
            // A ticket stands for one video, without showing one.
            if (tickets_ && tickets_->Tickets().Value() > 0) {
                tickets_->UseTicket(price.ticketSource, {}, false);
                if (CountWatch(price)) {
                    granted();
                } else {
                    done(Result::Counted);
                }
                return;
            }
            if (!rewardVideo_ || !rewardVideo_->IsRvAvailable().Value()) {
                done(Result::NoVideo);
                return;
            }
            // The callback keeps copies because Pay may return before the video ends; CountWatch
            // is static, so this object is not captured.
            rewardVideo_->TryShowRewardVideo(price.videoPlacement, [price, granted, done](bool watched) {
                if (!watched) {
                    done(Result::VideoFailed);
                } else if (CountWatch(price)) {
                    granted();
                } else {
                    done(Result::Counted);
                }
            });
            // The callback reports the result; a break here would make a second call to done, with
            // NotForSale.
            return;
        }
    }
    done(Result::NotForSale);
}

bool ItemPayment::CountWatch(const ItemPrice& price) {
    // The count stays after the grant: a started item keeps its count across restarts.
    const std::int32_t count = services::MultiRewardVideoHandler().RegisterWatch(price.watchId);
    // With videos at 3, counts 1 and 2 are not enough and 3 is; videos at 0 still needs one watch.
    return count >= RequiredVideos(price.videos);
}

}  // namespace hw::core
