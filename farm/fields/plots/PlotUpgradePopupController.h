#pragma once

#include <memory>

#include "farm/fields/plots/PlotUpgradePopup.h"
#include "platform/runtime/Inject.h"
#include "ui/popups/PopupController.h"

namespace hw::core {
class HardCurrencyController;
class INotEnoughFlow;
}  // namespace hw::core

namespace hw::farm {

class PlotEntity;

// Drives one show of popup 804: the plot's next level is bought with hard currency (the not-enough flow
// opens when short), which shortens every crop planted from then on.
class PlotUpgradePopupController : public ui::PopupController<PlotUpgradePopup> {
  public:
    using Inject = platform::Deps<core::HardCurrencyController, core::INotEnoughFlow>;
    PlotUpgradePopupController(std::shared_ptr<core::HardCurrencyController> hardCurrency,
                               std::shared_ptr<core::INotEnoughFlow> notEnoughFlow);

    void Setup(std::shared_ptr<PlotEntity> plot);
    void Buy();

  protected:
    void OnViewCreated() override;

  private:
    void Refresh();

    std::shared_ptr<core::HardCurrencyController> hardCurrency_;
    std::shared_ptr<core::INotEnoughFlow> notEnoughFlow_;
    std::weak_ptr<PlotEntity> plot_;
};

}  // namespace hw::farm
