/*
 * Turns the end of a scripted event into progress on the goals of its category. The graph
 * controller's active flag drives it: when the flag rises the category is stored, when it falls
 * the stored value is spent on the matching goals.
 */
#include "life/goals/CategoryGoalsGoalsTracker.h"

#include "events/GraphsActionSystemController.h"
#include "events/selection/BaseCategoryGroup.h"
#include "progression/GoalsController.h"
#include "progression/goals/DailyGoalsController.h"

namespace hw::life {

CategoryGoalsGoalsTracker::CategoryGoalsGoalsTracker(
    std::shared_ptr<events::GraphsActionSystemController> graphs,
    std::shared_ptr<progression::GoalsController> achievements,
    std::shared_ptr<progression::DailyGoalsController> daily)
    : graphs_(std::move(graphs)), achievements_(std::move(achievements)), daily_(std::move(daily)) {}

CategoryGoalsGoalsTracker::~CategoryGoalsGoalsTracker() {
    Dispose();
}

void CategoryGoalsGoalsTracker::Initialize() {
    goals_ = progression::GoalTargets(achievements_.get(), daily_.get(), core::GoalKind::CategoryGoal);
    if (!graphs_) return;
    graphs_->IsGraphActive()
        .Subscribe([this](bool active) {
            if (active) {
                // The category is set before the flag turns true and cleared before it turns false.
                const auto& group = graphs_->ActiveCategory();
                // An event without a category group stores -1, so its end counts for nothing.
                activeCategory_ = group ? static_cast<int>(group->ActionCategoryType()) : -1;
                return;
            }
            if (activeCategory_ < 0) return;
            // Taken and reset before the goals are touched, so one start counts once: category 3
            // adds 1 at the first false, and a further false finds -1 and returns.
            const int category = activeCategory_;
            activeCategory_ = -1;
            goals_.AddToEvery(
                1, [category](const core::BaseGoal& g) { return g.ActionCategoryType == category; });
        })
        .AddTo(subscriptions_);
}

void CategoryGoalsGoalsTracker::Dispose() {
    subscriptions_.Clear();
}

}  // namespace hw::life
