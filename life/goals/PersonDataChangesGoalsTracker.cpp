/*
 * Completes story goals about relationships and work by comparing the household's saved records
 * with the goals still open. Initialize collects those goals and subscribes to the flag that tells
 * whether an event graph is active; each time the flag reads false, CheckPeople goes through the
 * household. Reached goals leave the open set, and once it is empty the subscription ends. The
 * listening_ flag ties these steps together, because the first check can finish the work before
 * the subscription handle has been stored.
 */
#include "life/goals/PersonDataChangesGoalsTracker.h"

#include <algorithm>

#include "core/progression/IWeddingProgress.h"
#include "events/GraphsActionSystemController.h"
#include "life/goals/HouseholdRecords.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "progression/goals/RelationshipGoalMatcher.h"
#include "progression/goals/SequenceGoalsController.h"
#include "progression/goals/WorkGoalMatcher.h"

namespace hw::life {

using core::GoalKind;
using progression::GoalState;

PersonDataChangesGoalsTracker::PersonDataChangesGoalsTracker(
    std::shared_ptr<events::GraphsActionSystemController> graphs,
    std::shared_ptr<people::HousePeopleContainer> household,
    std::shared_ptr<people::AllPeopleDataContainer> people,
    std::shared_ptr<progression::SequenceGoalsController> story,
    std::shared_ptr<core::IWeddingProgress> wedding)
    : graphs_(std::move(graphs)),
      household_(household.get()),
      people_(std::move(people)),
      story_(std::move(story)),
      wedding_(std::move(wedding)) {}

PersonDataChangesGoalsTracker::~PersonDataChangesGoalsTracker() {
    Dispose();
}

void PersonDataChangesGoalsTracker::Initialize() {
    if (!story_ || !graphs_) return;
    for (const core::GoalsDataHouseEntry& entry : story_->GoalsData()) {
        if (story_->GetGoalState(entry.goal) != GoalState::None) continue;
        if (entry.goal.Is(GoalKind::RelationshipGoal)) relationshipGoals_.push_back(&entry.goal);
        if (entry.goal.Is(GoalKind::FindWorkGoal)) workGoal_ = &entry.goal;
    }
    // With no open goal nothing is subscribed, so CheckPeople does not run and no wedding is
    // reported from here.
    if (relationshipGoals_.empty() && !workGoal_) return;
    // Must be set before Subscribe: the callback tests it, and the first call comes from inside
    // Subscribe.
    listening_ = true;
    graphWatch_ = graphs_->IsGraphActive().Subscribe([this](bool active) {
        if (!active && listening_) CheckPeople();
    });
    // The first look runs inside Subscribe, before the handle is kept.
    if (!listening_) graphWatch_.Dispose();
}

void PersonDataChangesGoalsTracker::CheckPeople() {
    people::HousePeopleContainer* household = household_.Get();
    if (!household || !people_) return;
    for (int id : household->GetAllHousePeopleIds()) {
        const people::AllPersonData* person = HouseholdRecords::Find(*people_, id);
        if (!person) continue;
        const core::RelationshipType relationship = HouseholdRecords::Relationship(*person);
        if (relationship == core::RelationshipType::Married && wedding_) wedding_->SetWeddingDone(true);
        // Takes at most one relationship goal per person and pass. If two open goals match the
        // same stage, the second waits for another matching member or the next check.
        auto reached = std::find_if(
            relationshipGoals_.begin(), relationshipGoals_.end(), [relationship](const core::BaseGoal* g) {
                return progression::RelationshipGoalMatcher::IsPersonTypeMatchingGoal(*g, relationship);
            });
        if (reached != relationshipGoals_.end()) {
            const core::BaseGoal* goal = *reached;
            // The goal leaves the list before it is completed, so a check set off by the
            // completion can't find it again. Its pointer is copied first because erase
            // invalidates the iterator.
            relationshipGoals_.erase(reached);
            story_->CompleteGoal(*goal);
        }
        if (workGoal_ && progression::WorkGoalMatcher::IsWorkTypeMatchingGoal(
                             *workGoal_, HouseholdRecords::Work(*person))) {
            const core::BaseGoal* goal = workGoal_;
            // Cleared before completing for the same reason; it also stops a later member of this
            // loop from completing the goal again.
            workGoal_ = nullptr;
            story_->CompleteGoal(*goal);
        }
    }
    if (relationshipGoals_.empty() && !workGoal_) {
        // During the first check graphWatch_ does not hold the new subscription yet, so disposing
        // it here can't end that one. The lowered flag tells Initialize to do so once Subscribe
        // returns.
        listening_ = false;
        graphWatch_.Dispose();
    }
}

void PersonDataChangesGoalsTracker::Dispose() {
    listening_ = false;
    graphWatch_.Dispose();
}

}  // namespace hw::life
