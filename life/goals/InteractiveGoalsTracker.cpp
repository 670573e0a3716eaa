/*
 * Follows each household member's current action and turns a completed one into goal progress.
 * Initialize gathers the goals, watches the people already in the house and then listens for
 * arrivals and departures. Each watch holds two linked subscriptions, one to the person's current
 * action and one to that action's state. A completion passes through OnCompleted, which drops
 * actions the player did not order and offers the rest to the story, action and area goals in
 * turn. Dispose undoes the listening and is also run by the destructor.
 */
#include "life/goals/InteractiveGoalsTracker.h"

#include <algorithm>

#include "life/interaction/PersonInteractiveActionsController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "platform/runtime/Subscription.h"
#include "progression/GoalsController.h"
#include "progression/goals/DailyGoalsController.h"
#include "progression/goals/SequenceGoalsController.h"

namespace hw::life {

using people::ActionState;
using people::BaseLiveAction;
using people::Person;

// One person's subscriptions. Their callbacks keep this object's raw address, so it lives on the
// heap behind a unique_ptr and stays put when the vector of watches grows or shifts.
struct InteractiveGoalsTracker::PersonWatch {
    Person* person = nullptr;
    platform::Subscription currentAction;
    platform::Subscription actionState;

    // Ends both subscriptions before the memory they point to goes away.
    ~PersonWatch() {
        actionState.Dispose();
        currentAction.Dispose();
    }
};

InteractiveGoalsTracker::InteractiveGoalsTracker(std::shared_ptr<people::HousePeopleContainer> household,
                                                 std::shared_ptr<PersonInteractiveActionsController> orders,
                                                 std::shared_ptr<progression::GoalsController> achievements,
                                                 std::shared_ptr<progression::DailyGoalsController> daily,
                                                 std::shared_ptr<progression::SequenceGoalsController> story)
    : household_(household.get()),
      orders_(std::move(orders)),
      achievements_(std::move(achievements)),
      daily_(std::move(daily)),
      story_(std::move(story)) {}

InteractiveGoalsTracker::~InteractiveGoalsTracker() {
    Dispose();
}

void InteractiveGoalsTracker::Initialize() {
    // Only story goals still in state None are gathered. The list holds pointers into the story
    // controller's data, so those entries must stay in place while the tracker uses them.
    if (story_)
        for (const core::GoalsDataHouseEntry& entry : story_->GoalsData())
            if (entry.goal.Is(core::GoalKind::InteractiveGoal) &&
                story_->GetGoalState(entry.goal) == progression::GoalState::None)
                storyGoals_.push_back(&entry.goal);
    actionGoals_ =
        progression::GoalTargets(achievements_.get(), daily_.get(), core::GoalKind::InteractiveGoal);
    // Area goals come from the achievements alone; the null stands where the action goals above
    // pass the daily goals.
    areaGoals_ = progression::GoalTargets(achievements_.get(), nullptr, core::GoalKind::AreaInteractiveGoal);
    people::HousePeopleContainer* household = household_.Get();
    if (!household) return;
    for (Person* person : household->GetAllHousePeople()) Watch(person);
    addListener_ = household->OnAddPersonToHouse().Add([this](Person* person) { Watch(person); });
    removeListener_ = household->OnRemovePersonFromHouse().Add([this](Person* person) { Unwatch(person); });
}

void InteractiveGoalsTracker::Watch(Person* person) {
    auto* live = person ? person->GetPersonController<people::PersonLiveActionController>() : nullptr;
    if (!live) return;
    // Drops an earlier watch of the same person first. Two watches on one person would count each
    // completed action twice.
    Unwatch(person);
    auto watch = std::make_unique<PersonWatch>();
    watch->person = person;
    PersonWatch* raw = watch.get();
    watches_.push_back(std::move(watch));
    // The outer subscription follows which action is current, the inner one that action's state.
    // On a change the old inner one ends first: if action A gives way to B before completing, A
    // can no longer report and counts for nothing.
    raw->currentAction = live->CurrentAction().Subscribe([this, raw](BaseLiveAction* action) {
        raw->actionState.Dispose();
        if (!action) return;
        // The state callback holds the action weakly, so it does not keep it alive. If the action
        // is already gone when Completed arrives, nothing is counted.
        platform::WeakRef<BaseLiveAction> weak(action);
        raw->actionState = action->ActionState().Subscribe([this, raw, weak](ActionState state) {
            if (state != ActionState::Completed && state != ActionState::Disposed) return;
            BaseLiveAction* done = weak.Get();
            if (state == ActionState::Completed && done) OnCompleted(raw->person, *done);
            // Its last word: nothing more comes from this action.
            raw->actionState.Dispose();
        });
    });
}

void InteractiveGoalsTracker::Unwatch(Person* person) {
    // Erasing a watch runs its destructor, which ends both subscriptions. A person without a watch
    // is simply not found.
    std::erase_if(watches_, [person](const std::unique_ptr<PersonWatch>& w) { return w->person == person; });
}

void InteractiveGoalsTracker::OnCompleted(const Person* person, const BaseLiveAction& action) {
    // Only what the player ordered counts, not what people take up on their own.
    if (!orders_ || !orders_->IsInteractivePerson(person)) return;
    // One action can feed all three kinds of goal. If two story goals and two achievements share
    // its type, both story goals are completed, but only the first matching achievement gains 1.
    const auto type = static_cast<std::int32_t>(action.ActionType());
    if (story_)
        for (const core::BaseGoal* goal : storyGoals_)
            if (goal->ActionType == type) story_->CompleteGoal(*goal);
    actionGoals_.AddToFirst(1, [type](const core::BaseGoal& goal) { return goal.ActionType == type; });
    const core::AreaType area = action.GetAreaType();
    // One hit in the goal's list of areas is enough, and a goal with an empty list never matches.
    areaGoals_.AddToFirst(1, [area](const core::BaseGoal& goal) {
        return std::find(goal.AreaTypes.begin(), goal.AreaTypes.end(), area) != goal.AreaTypes.end();
    });
}

void InteractiveGoalsTracker::Dispose() {
    // A household that is already gone has nothing left to unregister from, but the watches below
    // must still be cleared.
    if (people::HousePeopleContainer* household = household_.Get()) {
        if (addListener_) household->OnAddPersonToHouse().Remove(addListener_);
        if (removeListener_) household->OnRemovePersonFromHouse().Remove(removeListener_);
    }
    // Zero marks a listener as not registered, so a second call, such as the destructor's after an
    // explicit Dispose, removes nothing twice.
    addListener_ = removeListener_ = 0;
    watches_.clear();
}

}  // namespace hw::life
