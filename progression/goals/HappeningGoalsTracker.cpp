/*
 * Turns each reported happening into one point for the goals of a kind, for the single achievement
 * named by a GoalsData slot, or for both. Initialize resolves these targets once and subscribes
 * only if there is something to count; Dispose, which the destructor also runs, ends the
 * listening.
 */
#include "progression/goals/HappeningGoalsTracker.h"

#include "progression/GoalsController.h"
#include "progression/goals/DailyGoalsController.h"

namespace hw::progression {

HappeningGoalsTracker::HappeningGoalsTracker(std::shared_ptr<GoalsController> achievements,
                                             std::shared_ptr<DailyGoalsController> daily, core::GoalKind kind,
                                             std::string GoalsData::*slot, Listen listen)
    : achievements_(std::move(achievements)),
      daily_(std::move(daily)),
      kind_(kind),
      slot_(slot),
      listen_(std::move(listen)) {}

HappeningGoalsTracker::~HappeningGoalsTracker() {
    Dispose();
}

void HappeningGoalsTracker::Initialize() {
    if (!achievements_ || !listen_) return;
    if (kind_ != core::GoalKind::Unknown) kindGoals_ = GoalTargets(achievements_.get(), daily_.get(), kind_);
    // An unset slot, or one naming no achievement, has nothing to count.
    slotGoal_ = slot_ ? achievements_->IndexOfName(GoalsData::Instance().*slot_) : -1;
    if (kindGoals_.Empty() && slotGoal_ < 0) return;
    listening_ = listen_([this](Counts counts) {
        if (counts.kind) kindGoals_.AddToEvery(1);
        // Checked again because kind goals alone are enough to listen: with slotGoal_ at -1, a
        // happening flagged for both counts only for the kind.
        if (counts.slot && slotGoal_ >= 0) achievements_->AddCollectProgress(slotGoal_, 1);
    });
}

void HappeningGoalsTracker::Dispose() {
    listening_.Dispose();
}

}  // namespace hw::progression
