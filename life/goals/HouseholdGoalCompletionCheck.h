#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"
#include "progression/goals/IGoalCompletionCheck.h"

namespace hw::people {
class AllPeopleDataContainer;
class HousePeopleContainer;
}  // namespace hw::people
namespace hw::progression {
class AreaGoalCompletionCheck;
}

namespace hw::life {

// A story goal found complete by what the house already holds: its bought areas, or a member with a job,
// a child or a relationship stage that reaches the goal. Asked when a goal becomes the current one, so a
// goal done ahead of its turn, or before a restart, is found again.
class HouseholdGoalCompletionCheck final : public progression::IGoalCompletionCheck {
  public:
    using Inject = platform::Deps<progression::AreaGoalCompletionCheck, people::HousePeopleContainer,
                                  people::AllPeopleDataContainer>;
    HouseholdGoalCompletionCheck(std::shared_ptr<progression::AreaGoalCompletionCheck> areas,
                                 std::shared_ptr<people::HousePeopleContainer> household,
                                 std::shared_ptr<people::AllPeopleDataContainer> people);

    bool IsGoalComplete(const core::BaseGoal& goal) const override;

  private:
    std::shared_ptr<progression::AreaGoalCompletionCheck> areas_;
    // The household is a scene object that may be gone when the scene's container is disposed.
    platform::WeakRef<people::HousePeopleContainer> household_;
    std::shared_ptr<people::AllPeopleDataContainer> people_;
};

}  // namespace hw::life
