/*
 * Declares a goal tracker that carries one piece of state, the category of the event now running,
 * from the event's start to its end. Initialize gathers the goals and begins listening; Dispose
 * stops it and is run again by the destructor.
 */
#pragma once

#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "progression/goals/GoalTargets.h"
#include "progression/goals/IGoalTracker.h"

namespace hw::events {
class GraphsActionSystemController;
}
namespace hw::progression {
class DailyGoalsController;
class GoalsController;
}  // namespace hw::progression

namespace hw::life {

// A scripted event that ends counts for every category goal of its category.
class CategoryGoalsGoalsTracker final : public progression::IGoalTracker {
  public:
    using Inject = platform::Deps<events::GraphsActionSystemController, progression::GoalsController,
                                  progression::DailyGoalsController>;
    CategoryGoalsGoalsTracker(std::shared_ptr<events::GraphsActionSystemController> graphs,
                              std::shared_ptr<progression::GoalsController> achievements,
                              std::shared_ptr<progression::DailyGoalsController> daily);
    ~CategoryGoalsGoalsTracker() override;

    void Initialize() override;
    void Dispose() override;

  private:
    std::shared_ptr<events::GraphsActionSystemController> graphs_;
    std::shared_ptr<progression::GoalsController> achievements_;
    std::shared_ptr<progression::DailyGoalsController> daily_;
    progression::GoalTargets goals_;
    // The category's enum value as an int; a negative value means there is nothing to count when
    // the active flag falls.
    int activeCategory_ = -1;  // none
    // The callback held here captures this, so it has to be cleared before the object goes.
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::life
