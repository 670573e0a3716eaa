#pragma once

#include <memory>

#include "farm/fields/plots/RemoveGrowingPlotConfirmPopup.h"
#include "ui/popups/PopupController.h"

namespace hw::farm {

class PlotEntity;

// Drives one show of popup 806: a yes clears the plot if it still grows.
class RemoveGrowingPlotConfirmPopupController : public ui::PopupController<RemoveGrowingPlotConfirmPopup> {
  public:
    void Setup(std::shared_ptr<PlotEntity> plot);
    void Confirm();

  protected:
    void OnViewCreated() override;

  private:
    std::weak_ptr<PlotEntity> plot_;
};

}  // namespace hw::farm
