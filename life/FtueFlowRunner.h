#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/tutorial/FtueProgress.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Preferences.h"

namespace hw::life {
class IFtueStep;
}  // namespace hw::life
namespace hw::ui {
class ScreenManager;
}
namespace hw::progression {
class TrophyRoadController;
}

namespace hw::life {

// Plays the first-time steps of the first house one after another and remembers how far the player got:
// the saved index is the number of finished steps, so an interrupted step plays again from its start.
class FtueFlowRunner {
  public:
    static constexpr const char* kStepKey = core::FtueProgress::kStepKey;

    using Steps = std::vector<std::shared_ptr<life::IFtueStep>>;
    using Inject = platform::Deps<Steps, ui::ScreenManager, progression::TrophyRoadController>;
    FtueFlowRunner(Steps steps, std::shared_ptr<ui::ScreenManager> screenManager,
                   std::shared_ptr<progression::TrophyRoadController> trophyRoad);
    ~FtueFlowRunner();
    FtueFlowRunner(const FtueFlowRunner&) = delete;
    FtueFlowRunner& operator=(const FtueFlowRunner&) = delete;

    // Over in any house but the first, when every step is done, or once the work career is unlocked.
    bool IsCompleted() const;
    // Plays the remaining steps, then calls callback.
    void Run(std::function<void()> callback);

    // Room buying opens once the room-unlock step is finished.
    static bool IsBuyRoomUnlocked() { return core::FtueProgress::IsBuyRoomUnlocked(); }
    static int SavedIndex() { return core::FtueProgress::SavedIndex(); }

  private:
    void ActivateStep(int index);
    int FirstGoButtonIndex() const;

    Steps steps_;
    std::shared_ptr<ui::ScreenManager> screenManager_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::function<void()> callback_;
    int activating_ = 0;        // ActivateStep calls under way (a step that ends at once nests them)
    bool stepUnsaved_ = false;  // a step index set during them, written when they unwind
    // Step callbacks may outlive the runner (the scene is left mid-step); they check this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life
