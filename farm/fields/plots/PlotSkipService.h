#pragma once

#include <memory>

#include "platform/runtime/Inject.h"

namespace hw::services {
class AdsSkipTicketsController;
class RewardVideoController;
}  // namespace hw::services
namespace hw::ui {
class PopupManager;
}

namespace hw::farm {

class IFarmTutorialTimerSkipPresentation;
class PlotEntity;

// Ends a plot's grow timer at once from its skip button: the timer-skip popup prices the wait in hard
// currency, or offers a video (a ticket in its place while the player has one). Either way the plot is
// ripe when the skip is paid; a video that is not watched to its end leaves it growing.
class PlotSkipService {
  public:
    static constexpr const char* kVideoPlacement = "farm_plot_grow_skip";

    using Inject = platform::Deps<ui::PopupManager, services::RewardVideoController,
                                  services::AdsSkipTicketsController, IFarmTutorialTimerSkipPresentation>;
    // While the farm tutorial's skip step runs, the popup's hard-currency skip is free.
    PlotSkipService(std::shared_ptr<ui::PopupManager> popups,
                    std::shared_ptr<services::RewardVideoController> rewardVideo,
                    std::shared_ptr<services::AdsSkipTicketsController> tickets,
                    std::shared_ptr<IFarmTutorialTimerSkipPresentation> tutorialSkip = nullptr);

    void OpenSkip(PlotEntity& plot);
    // The video (or ticket) way, also called by the popup's video button.
    void SkipByVideo(PlotEntity& plot);

  private:
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<services::RewardVideoController> rewardVideo_;
    std::shared_ptr<services::AdsSkipTicketsController> tickets_;
    std::shared_ptr<IFarmTutorialTimerSkipPresentation> tutorialSkip_;
};

}  // namespace hw::farm
