/*
 * Completes one story goal when somebody young enough joins the household. Initialize picks the
 * goal and listens only if its state is still None; OnAdded checks the newcomer's record,
 * completes the goal and ends the listening. People already in the house are not examined here.
 */
#include "life/goals/ChildGoalTracker.h"

#include "life/goals/HouseholdRecords.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/records/AllPeopleDataContainer.h"
#include "progression/goals/SequenceGoalsController.h"

namespace hw::life {

ChildGoalTracker::ChildGoalTracker(std::shared_ptr<people::HousePeopleContainer> household,
                                   std::shared_ptr<people::AllPeopleDataContainer> people,
                                   std::shared_ptr<progression::SequenceGoalsController> story)
    : household_(household.get()), people_(std::move(people)), story_(std::move(story)) {}

ChildGoalTracker::~ChildGoalTracker() {
    Dispose();
}

void ChildGoalTracker::Initialize() {
    people::HousePeopleContainer* household = household_.Get();
    if (!household || !people_ || !story_) return;
    for (const core::GoalsDataHouseEntry& entry : story_->GoalsData())
        if (entry.goal.Is(core::GoalKind::ChildGoal)) {
            // Points into the controller's goal data, so that entry must stay in place while the
            // tracker listens.
            goal_ = &entry.goal;
            break;
        }
    if (!goal_ || story_->GetGoalState(*goal_) != progression::GoalState::None) return;
    addListener_ = household->OnAddPersonToHouse().Add([this](people::Person* person) { OnAdded(person); });
}

void ChildGoalTracker::OnAdded(const people::Person* person) {
    const people::AllPersonData* record = person ? HouseholdRecords::Find(*people_, person->Id()) : nullptr;
    // Age 5 passes and 6 does not; after a miss or an absent record the tracker keeps listening.
    if (!record || HouseholdRecords::Age(*record) > kMaxChildAge) return;
    story_->CompleteGoal(*goal_);
    Dispose();
}

void ChildGoalTracker::Dispose() {
    if (people::HousePeopleContainer* household = household_.Get(); household && addListener_)
        household->OnAddPersonToHouse().Remove(addListener_);
    // Zero means no listener, which makes a repeated Dispose harmless.
    addListener_ = 0;
}

}  // namespace hw::life
