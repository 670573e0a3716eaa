#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "progression/goals/GoalsChangeWatch.h"

namespace hw::progression {
class DailyGoalsController;
class GoalsController;
class GoalsPopupController;
class TrophyRoadController;
}  // namespace hw::progression
namespace hw::ui {
class ScreenManager;
}

namespace hw::hud {

class GoalsButtonView;

// The HUD's goals button: hidden until the trophy road opens achievements or daily goals, then it opens the
// goals popup (the HUD but the money steps aside meanwhile) and its badge counts what is ready to claim.
class GoalsButtonViewController {
  public:
    using Inject =
        platform::Deps<ui::ScreenManager, progression::GoalsController, progression::DailyGoalsController,
                       progression::TrophyRoadController, progression::GoalsPopupController>;
    GoalsButtonViewController(std::shared_ptr<ui::ScreenManager> screens,
                              std::shared_ptr<progression::GoalsController> goals,
                              std::shared_ptr<progression::DailyGoalsController> daily,
                              std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                              std::shared_ptr<progression::GoalsPopupController> goalsPopup);
    ~GoalsButtonViewController();
    GoalsButtonViewController(const GoalsButtonViewController&) = delete;
    GoalsButtonViewController& operator=(const GoalsButtonViewController&) = delete;

    void Initialize();
    void Dispose();

  private:
    void Activate();
    void RefreshBadge();
    void OnPressed();

    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<progression::GoalsController> goals_;
    std::shared_ptr<progression::DailyGoalsController> daily_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<progression::GoalsPopupController> goalsPopup_;
    // The button is persistent.
    platform::WeakRef<GoalsButtonView> view_;
    bool active_ = false;
    platform::CompositeDisposable buttons_;
    progression::GoalsChangeWatch changes_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::hud
