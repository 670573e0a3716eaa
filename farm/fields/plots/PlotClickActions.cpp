/*
 * Carries out the actions of the plot menu. Each one tests the plot's state again when executed,
 * since the plot may have changed after the menu was filled. Collecting changes the plot directly,
 * while planting, upgrading and removing only open a popup for it. An action whose main service is
 * missing does nothing.
 */
#include "farm/fields/plots/PlotClickActions.h"

#include "farm/fields/FarmConfig.h"
#include "farm/fields/FarmPopups.h"
#include "farm/fields/FarmTooltip.h"
#include "farm/fields/barn/InventoryService.h"
#include "farm/fields/plots/PlotEntity.h"
#include "farm/fields/plots/PlotUpgradePopupController.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/fields/plots/RemoveGrowingPlotConfirmPopupController.h"
#include "farm/fields/plots/SetupGrowObjectPopupController.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::farm {

std::string_view EnumName(PlotActionKind kind) {
    switch (kind) {
        case PlotActionKind::Plant:
            return "Plant";
        case PlotActionKind::Collect:
            return "Collect";
        case PlotActionKind::Upgrade:
            return "Upgrade";
        case PlotActionKind::Remove:
            return "Remove";
    }
    // Reached only by a value outside the enum, which gives an empty name.
    return {};
}

bool SetupGrowObjectClickAction::IsAvailable(const PlotEntity& plot) const {
    return plot.State() == PlotStateType::Empty;
}

void SetupGrowObjectClickAction::Execute(PlotEntity& plot) {
    if (seeds_ && IsAvailable(plot)) seeds_->Open(plot);
}

bool CollectPlotClickAction::IsAvailable(const PlotEntity& plot) const {
    return plot.State() == PlotStateType::Ready;
}

void CollectPlotClickAction::Execute(PlotEntity& plot) {
    if (!IsAvailable(plot) || !barn_) return;
    // The crop is read before the harvest, so the analytics below do not depend on what
    // TakeHarvest leaves in the plot's data.
    const core::GrowObjectType crop = plot.Data().growObjectType;
    platform::Transform* point = plot.View() ? &plot.View()->transform() : nullptr;
    // The barn comes first: if it refuses the crop, the plot stays ripe and the player can try
    // again later.
    if (!barn_->TryAdd(crop, 1)) {
        if (tooltip_) tooltip_->Show("farm_barn_full", point);
        return;
    }
    plot.PlotStateTransition().TakeHarvest();
    if (analytics_)
        analytics_->RecordFarmCropInteraction("harvest", core::GetGrowObjectGroupString(crop),
                                              core::EnumName(crop), 0);
}

bool UpgradePlotClickAction::IsAvailable(const PlotEntity& plot) const {
    // The level counts the upgrades bought, so with three configured levels a plot at 0, 1 or 2
    // can still be upgraded and one at 3 cannot. Empty, growing and ripe plots all qualify.
    return plot.State() != PlotStateType::Locked &&
           plot.Data().level < static_cast<std::int32_t>(FarmConfig::Instance().plotUpgradeLevels.size());
}

void UpgradePlotClickAction::Execute(PlotEntity& plot) {
    if (!popups_ || !IsAvailable(plot)) return;
    // The callback holds the plot weakly, so a popup waiting to be set up does not keep it alive;
    // if the plot is gone, Setup is not called. This needs a plot owned by a shared_ptr, as
    // shared_from_this requires.
    std::weak_ptr<PlotEntity> target = plot.shared_from_this();
    popups_->Show<PlotUpgradePopupController>(ui::PopupId::PlotUpgrade,
                                              [target](PlotUpgradePopupController& controller) {
                                                  if (auto alive = target.lock()) controller.Setup(alive);
                                              });
}

bool RemoveGrowingPlotClickAction::IsAvailable(const PlotEntity& plot) const {
    // Ripe plots are left out, so a crop ready to be taken cannot be cleared through this action.
    return plot.State() == PlotStateType::Growing;
}

void RemoveGrowingPlotClickAction::Execute(PlotEntity& plot) {
    if (!popups_ || !IsAvailable(plot)) return;
    std::weak_ptr<PlotEntity> target = plot.shared_from_this();
    popups_->Show<RemoveGrowingPlotConfirmPopupController>(
        ui::PopupId::RemoveGrowingPlotConfirm, [target](RemoveGrowingPlotConfirmPopupController& controller) {
            if (auto alive = target.lock()) controller.Setup(alive);
        });
}

}  // namespace hw::farm
