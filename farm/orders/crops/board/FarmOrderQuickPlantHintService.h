#pragma once

#include <memory>
#include <vector>

#include "core/model/GrowObjectType.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::ui {
class CameraController;
class PopupManager;
}  // namespace hw::ui

namespace hw::farm {

class FarmTutorialSettings;
class IPlotClickAction;
class PlotEntity;
class PlotsRegistry;
class SelectPlotActionService;

// Guides the player from an order the barn cannot fill to an empty plot for its crop: the camera goes
// there, the hand points at it and the plot's next menu hints planting. It ends when a plot menu opens,
// the camera is swiped, the plot stops being empty or a minute passes; any popup takes the hand away.
class FarmOrderQuickPlantHintService {
  public:
    static constexpr double kHintSeconds = 60;

    using Inject =
        platform::Deps<ui::CameraController, PlotsRegistry, SelectPlotActionService, FarmTutorialSettings,
                       ui::PopupManager, std::vector<std::shared_ptr<IPlotClickAction>>>;
    FarmOrderQuickPlantHintService(std::shared_ptr<ui::CameraController> camera,
                                   std::shared_ptr<PlotsRegistry> plots,
                                   std::shared_ptr<SelectPlotActionService> selectPlotAction,
                                   std::shared_ptr<FarmTutorialSettings> settings,
                                   std::shared_ptr<ui::PopupManager> popups,
                                   std::vector<std::shared_ptr<IPlotClickAction>> actions);
    ~FarmOrderQuickPlantHintService() { Dispose(); }

    // False, changing nothing, when no empty plot can grow the crop.
    bool TryStartHintFlow(core::GrowObjectType growObjectType);
    // The first empty regular plot of the crop's field kind by id, else the first empty expansion plot.
    bool TryGetQuickPlantTargetPlot(core::GrowObjectType growObjectType,
                                    std::shared_ptr<PlotEntity>& targetPlot) const;
    void Dispose();

  private:
    struct HintState;
    platform::Task<> RunHint(core::GrowObjectType crop, platform::CancellationToken token);
    void OnPopupStateChanged();
    void EndHint();

    std::shared_ptr<ui::CameraController> camera_;
    std::shared_ptr<PlotsRegistry> plots_;
    std::shared_ptr<SelectPlotActionService> selectPlotAction_;
    std::shared_ptr<FarmTutorialSettings> settings_;
    std::shared_ptr<ui::PopupManager> popups_;
    IPlotClickAction* setupGrowObjectAction_ = nullptr;
    std::unique_ptr<platform::CancellationTokenSource> cancellationTokenSource_;
    platform::Disposable subscription_;
    platform::EngineEvent<bool>::Id swipeId_{};
    bool swipeSubscribed_ = false;
};

}  // namespace hw::farm
