/*
 * Clears a growing plot once the player confirms, and merely closes on cancel.
 */
#include "farm/fields/plots/RemoveGrowingPlotConfirmPopupController.h"

#include "farm/fields/BindClick.h"
#include "farm/fields/plots/PlotEntity.h"
#include "platform/ui/Button.h"

namespace hw::farm {

void RemoveGrowingPlotConfirmPopupController::OnViewCreated() {
    if (!View) return;
    BindClick(View->confirmButton, [this] { Confirm(); });
    BindClick(View->cancelButton, [this] { Close(); });
}

void RemoveGrowingPlotConfirmPopupController::Setup(std::shared_ptr<PlotEntity> plot) {
    plot_ = plot;
}

void RemoveGrowingPlotConfirmPopupController::Confirm() {
    // The state is read at the click, so a plot that stopped growing while the popup was open is
    // left as it is.
    if (auto plot = plot_.lock(); plot && plot->State() == PlotStateType::Growing)
        plot->PlotStateTransition().SetEmpty();
    Close();
}

}  // namespace hw::farm
