/*
 * Spends money to open a locked plot whose price is in money. One call checks that the plot can be
 * bought this way, compares the balance with the price, then takes the money, unlocks the plot and
 * saves, in that order. Short of money, it changes neither balance nor plot and answers with an
 * offer or a tooltip.
 */
#include "farm/fields/plots/BuyPlotService.h"

#include "core/economy/MoneyController.h"
#include "farm/fields/FarmTooltip.h"
#include "farm/fields/ILowCashOffer.h"
#include "farm/fields/plots/PlotEntity.h"
#include "farm/fields/plots/PlotUnlockProgressionService.h"
#include "farm/fields/plots/PlotView.h"
#include "platform/runtime/Preferences.h"

namespace hw::farm {

BuyPlotService::BuyPlotService(std::shared_ptr<core::MoneyController> money,
                               std::shared_ptr<PlotUnlockProgressionService> unlocks,
                               std::shared_ptr<ILowCashOffer> lowCash, std::shared_ptr<FarmTooltip> tooltip)
    : money_(std::move(money)),
      unlocks_(std::move(unlocks)),
      lowCash_(std::move(lowCash)),
      tooltip_(std::move(tooltip)) {}

BuyPlotService::Result BuyPlotService::TryBuyDefaultFieldPlot(PlotEntity& plot) {
    // A missing money controller or unlock service gives the same answer as a plot that money does
    // not open, so the lines below use both pointers without testing them.
    if (plot.Data().isUnlocked || plot.Layout().price.type != PlotPriceType::Money || !money_ || !unlocks_)
        return Result::NotForMoney;
    const std::int32_t price = plot.Layout().price.amount;
    // The exact price is enough: at a price of 100, a balance of 100 buys and 99 does not.
    if (money_->Money().Value() < price) {
        // The shop's offer, when it opens, takes the place of the farm's own word.
        if (lowCash_ && lowCash_->TryShowOffer()) return Result::NotEnoughMoney;
        if (tooltip_)
            tooltip_->Show("farm_not_enough_money", plot.View() ? &plot.View()->transform() : nullptr);
        return Result::NotEnoughMoney;
    }
    // A price of zero moves no money, yet the plot is still unlocked and saved.
    if (price > 0) money_->AddMoney(kPlacement, -price, platform::Vector3{}, false);
    unlocks_->UnlockPlot(plot);
    // The price paid and the plot it bought reach the disk together.
    platform::Preferences::Current().Save();
    return Result::Bought;
}

}  // namespace hw::farm
