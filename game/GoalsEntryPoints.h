#pragma once

#include <memory>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::house {
class HousesContainer;
}
namespace hw::hud {
class GoalsButtonViewController;
}
namespace hw::people {
class HousePeopleContainer;
}
namespace hw::progression {
class DailyGoalsController;
class DailyGoalsPopupController;
class GoalsPopupController;
class IGoalTracker;
class SequenceGoalsController;
}  // namespace hw::progression

namespace hw::game {

// Sets the story chain up when both the house and its people are there, then starts the goal trackers in
// their order, and turns area purchases into story progress.
class GoalsTrackerEntryPoint final : public platform::IInitializable, public platform::IDisposable {
  public:
    using Inject = platform::Deps<house::HousesContainer, people::HousePeopleContainer,
                                  progression::SequenceGoalsController,
                                  std::vector<std::shared_ptr<progression::IGoalTracker>>>;
    GoalsTrackerEntryPoint(std::shared_ptr<house::HousesContainer> houses,
                           std::shared_ptr<people::HousePeopleContainer> household,
                           std::shared_ptr<progression::SequenceGoalsController> goals,
                           std::vector<std::shared_ptr<progression::IGoalTracker>> trackers);
    ~GoalsTrackerEntryPoint() override;

    void Initialize() override;
    void Dispose() override;

  private:
    struct State;
    void TryStart();

    std::shared_ptr<house::HousesContainer> houses_;
    std::shared_ptr<people::HousePeopleContainer> household_;
    // The household is a scene object that may be gone when the scene's container is disposed.
    platform::WeakRef<people::HousePeopleContainer> householdRef_;
    std::shared_ptr<progression::SequenceGoalsController> goals_;
    std::vector<std::shared_ptr<progression::IGoalTracker>> trackers_;
    std::unique_ptr<State> state_;
};

// Starts the daily goals, the goals popup and the HUD goals button once a house is there.
class GoalsPopupEntryPoint final : public platform::IInitializable {
  public:
    using Inject = platform::Deps<house::HousesContainer, progression::DailyGoalsController,
                                  progression::GoalsPopupController, progression::DailyGoalsPopupController,
                                  hud::GoalsButtonViewController>;
    GoalsPopupEntryPoint(std::shared_ptr<house::HousesContainer> houses,
                         std::shared_ptr<progression::DailyGoalsController> daily,
                         std::shared_ptr<progression::GoalsPopupController> popup,
                         std::shared_ptr<progression::DailyGoalsPopupController> dailyList,
                         std::shared_ptr<hud::GoalsButtonViewController> button)
        : houses_(std::move(houses)),
          daily_(std::move(daily)),
          popup_(std::move(popup)),
          dailyList_(std::move(dailyList)),
          button_(std::move(button)) {}

    void Initialize() override;

  private:
    std::shared_ptr<house::HousesContainer> houses_;
    std::shared_ptr<progression::DailyGoalsController> daily_;
    std::shared_ptr<progression::GoalsPopupController> popup_;
    std::shared_ptr<progression::DailyGoalsPopupController> dailyList_;
    std::shared_ptr<hud::GoalsButtonViewController> button_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::game
