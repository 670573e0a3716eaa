/*
 * Declares an entry step whose condition is a flag on the shared reset controller, which running
 * the step lowers again. The collaborators are held by shared pointer and may be null.
 */
#pragma once

#include <memory>

#include "life/hudflow/IHouseEntryStep.h"
#include "platform/runtime/Inject.h"

namespace hw::people {
class ResetGameplayController;
}
namespace hw::ui {
class ScreenManager;
}

namespace hw::life {

struct HouseFlowData;

// The cut scene of a newly unlocked house, played once on the visit after the unlock.
class NewHouseCutSceneEntryStep final : public IHouseEntryStep {
  public:
    using Inject = platform::Deps<people::ResetGameplayController, HouseFlowData, ui::ScreenManager>;
    NewHouseCutSceneEntryStep(std::shared_ptr<people::ResetGameplayController> resetGameplay,
                              std::shared_ptr<HouseFlowData> houseFlowData,
                              std::shared_ptr<ui::ScreenManager> screenManager);

    // False without a reset controller, as there is then no flag to read.
    bool CanRun() const override;
    void Run(std::function<void()> onComplete) override;

  private:
    std::shared_ptr<people::ResetGameplayController> resetGameplay_;
    // Supplies the cut scene's graph; when null, Run completes without a scene.
    std::shared_ptr<HouseFlowData> houseFlowData_;
    std::shared_ptr<ui::ScreenManager> screenManager_;
};

}  // namespace hw::life
