#pragma once

#include <memory>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"
#include "progression/goals/GoalTargets.h"
#include "progression/goals/IGoalTracker.h"

namespace hw::people {
class BaseLiveAction;
class HousePeopleContainer;
class Person;
}  // namespace hw::people
namespace hw::progression {
class DailyGoalsController;
class GoalsController;
class SequenceGoalsController;
}  // namespace hw::progression

namespace hw::life {

class PersonInteractiveActionsController;

// A furniture action the player ordered, once finished, completes the story goals of its type and counts
// for the first achievement of its type and the first of its room.
class InteractiveGoalsTracker final : public progression::IGoalTracker {
  public:
    using Inject = platform::Deps<people::HousePeopleContainer, PersonInteractiveActionsController,
                                  progression::GoalsController, progression::DailyGoalsController,
                                  progression::SequenceGoalsController>;
    InteractiveGoalsTracker(std::shared_ptr<people::HousePeopleContainer> household,
                            std::shared_ptr<PersonInteractiveActionsController> orders,
                            std::shared_ptr<progression::GoalsController> achievements,
                            std::shared_ptr<progression::DailyGoalsController> daily,
                            std::shared_ptr<progression::SequenceGoalsController> story);
    ~InteractiveGoalsTracker() override;

    void Initialize() override;
    void Dispose() override;

  private:
    struct PersonWatch;
    void Watch(people::Person* person);
    void Unwatch(people::Person* person);
    void OnCompleted(const people::Person* person, const people::BaseLiveAction& action);

    // The household is a scene object that may be gone when the scene's container is disposed.
    platform::WeakRef<people::HousePeopleContainer> household_;
    std::shared_ptr<PersonInteractiveActionsController> orders_;
    std::shared_ptr<progression::GoalsController> achievements_;
    std::shared_ptr<progression::DailyGoalsController> daily_;
    std::shared_ptr<progression::SequenceGoalsController> story_;
    std::vector<const core::BaseGoal*> storyGoals_;
    progression::GoalTargets actionGoals_;
    progression::GoalTargets areaGoals_;
    std::vector<std::unique_ptr<PersonWatch>> watches_;
    platform::EngineEvent<people::Person*>::Id addListener_ = 0;
    platform::EngineEvent<people::Person*>::Id removeListener_ = 0;
};

}  // namespace hw::life
