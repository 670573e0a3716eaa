#pragma once

#include <memory>

#include "platform/runtime/Inject.h"

namespace hw::core {
class MoneyController;
}

namespace hw::farm {

class FarmTooltip;
class ILowCashOffer;
class PlotEntity;
class PlotUnlockProgressionService;

// Buys a locked plot that money opens.
class BuyPlotService {
  public:
    static constexpr const char* kPlacement = "farm_plot";
    enum class Result { Bought, NotEnoughMoney, NotForMoney };

    using Inject =
        platform::Deps<core::MoneyController, PlotUnlockProgressionService, ILowCashOffer, FarmTooltip>;
    BuyPlotService(std::shared_ptr<core::MoneyController> money,
                   std::shared_ptr<PlotUnlockProgressionService> unlocks,
                   std::shared_ptr<ILowCashOffer> lowCash, std::shared_ptr<FarmTooltip> tooltip);

    // Pays the plot's price and opens it; short of money, the low-cash offer is asked for first and the
    // plot says what is missing.
    Result TryBuyDefaultFieldPlot(PlotEntity& plot);

  private:
    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<PlotUnlockProgressionService> unlocks_;
    std::shared_ptr<ILowCashOffer> lowCash_;
    std::shared_ptr<FarmTooltip> tooltip_;
};

}  // namespace hw::farm
