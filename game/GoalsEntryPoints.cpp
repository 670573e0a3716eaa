/*
 * Holds the goal systems back until what they read is loaded. One entry point waits for a house
 * and then starts the daily goals and their views. The other waits for a house and its people, in
 * either order, then sets the story chain up, starts the trackers and listens for areas being
 * opened. Both guard their load callbacks with a weak reference to a flag, so that one arriving
 * too late does nothing.
 */
#include "game/GoalsEntryPoints.h"

#include <memory>
#include <vector>

#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "hud/GoalsButtonViewController.h"
#include "people/household/HousePeopleContainer.h"
#include "progression/goals/DailyGoalsController.h"
#include "progression/goals/DailyGoalsPopupController.h"
#include "progression/goals/GoalsPopupController.h"
#include "progression/goals/IGoalTracker.h"
#include "progression/goals/SequenceGoalsController.h"

namespace hw::game {

using progression::IGoalTracker;

void GoalsPopupEntryPoint::Initialize() {
    if (!houses_ || !daily_) return;
    std::weak_ptr<bool> alive = alive_;
    // Once only: a later house keeps the goals of the day.
    houses_->WaitLoadHouse([this, alive] {
        // The callback holds a bare this. The flag dies with the entry point, so once it has
        // expired no member may be touched.
        if (alive.expired()) return;
        daily_->Initialize();
        if (popup_) popup_->Initialize();
        if (dailyList_) dailyList_->Initialize();
        if (button_) button_->Initialize();
    });
}

struct GoalsTrackerEntryPoint::State {
    bool houseLoaded = false;
    bool peopleLoaded = false;
    bool started = false;
    // In both ids 0 means not subscribed; Dispose tests for it before removing a listener.
    platform::EngineEvent<>::Id peopleListener = 0;
    platform::EngineEvent<core::AreaType>::Id areaListener = 0;
    house::AreasController* areas = nullptr;
    // Dropped in Dispose, so late load callbacks stop there even while the object itself lives on.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

GoalsTrackerEntryPoint::GoalsTrackerEntryPoint(std::shared_ptr<house::HousesContainer> houses,
                                               std::shared_ptr<people::HousePeopleContainer> household,
                                               std::shared_ptr<progression::SequenceGoalsController> goals,
                                               std::vector<std::shared_ptr<IGoalTracker>> trackers)
    : houses_(std::move(houses)),
      household_(std::move(household)),
      householdRef_(household_.get()),
      goals_(std::move(goals)),
      trackers_(std::move(trackers)),
      state_(std::make_unique<State>()) {}

GoalsTrackerEntryPoint::~GoalsTrackerEntryPoint() {
    Dispose();
}

void GoalsTrackerEntryPoint::Initialize() {
    std::weak_ptr<bool> alive = state_->alive;
    if (household_)
        state_->peopleListener = household_->OnLoadPeople().Add([this, alive] {
            // The event can fire again for later loads; only the first one counts.
            if (alive.expired() || state_->peopleLoaded) return;
            state_->peopleLoaded = true;
            TryStart();
        });
    if (houses_)
        houses_->WaitLoadHouse([this, alive] {
            if (alive.expired()) return;
            state_->houseLoaded = true;
            TryStart();
        });
}

void GoalsTrackerEntryPoint::TryStart() {
    // Both load callbacks end here and the second to arrive gets through. With the house first,
    // peopleLoaded is still false and the call returns; when the people follow, the set-up runs.
    // The started flag keeps it from running twice.
    if (state_->started || !state_->houseLoaded || !state_->peopleLoaded || !goals_) return;
    state_->started = true;
    // The chain set-up may reset states, so it comes before anything reads them.
    goals_->Setup();
    for (const std::shared_ptr<IGoalTracker>& tracker : trackers_)
        if (tracker) tracker->Initialize();
    house::House* house = houses_ ? houses_->CurrentHouse() : nullptr;
    state_->areas = house ? house->AreasController() : nullptr;
    if (!state_->areas) return;
    state_->areaListener = state_->areas->AddOnStartOpenArea([this](core::AreaType type) {
        // The last whole-area goal of the area, or the stage goal of the stage just reached.
        const progression::SequenceGoalsController& goals = *goals_;
        std::vector<const core::BaseGoal*> matching;
        for (const core::GoalsDataHouseEntry& entry : goals.GoalsData())
            if (entry.goal.Is(core::GoalKind::AreaGoal) && entry.goal.AreaType == type)
                matching.push_back(&entry.goal);
        if (matching.empty()) return;
        const core::BaseGoal* candidate = matching.back();
        // Say an area reaches stage 2 but is not fully unlocked: the last goal is dropped and the
        // first stage goal with UnlockStageIndex 2 is taken. If the last goal is itself a stage
        // goal, the index decides even for a full area. Without a match nothing is completed.
        if (!state_->areas->IsAreaFullUnlocked(type) || candidate->IsUnlockStage) {
            candidate = nullptr;
            const int stage = state_->areas->GetAreaUnlockIndex(type);
            for (const core::BaseGoal* goal : matching)
                if (goal->IsUnlockStage && goal->UnlockStageIndex == stage) {
                    candidate = goal;
                    break;
                }
        }
        if (candidate) goals_->CompleteGoal(*candidate);
    });
}

void GoalsTrackerEntryPoint::Dispose() {
    // The state is kept, not freed, so a second call, such as the destructor's, finds the ids at 0
    // and removes no listener twice. The trackers are told each time, so their Dispose has to bear
    // being repeated.
    if (!state_) return;
    state_->alive.reset();
    for (const std::shared_ptr<IGoalTracker>& tracker : trackers_)
        if (tracker) tracker->Dispose();
    if (people::HousePeopleContainer* household = householdRef_.Get(); household && state_->peopleListener)
        household->OnLoadPeople().Remove(state_->peopleListener);
    state_->peopleListener = 0;
    // The areas go with the house; only a house still shown is told.
    if (state_->areas && state_->areaListener && houses_ && houses_->CurrentHouse() &&
        houses_->CurrentHouse()->AreasController() == state_->areas)
        state_->areas->RemoveOnStartOpenArea(state_->areaListener);
    state_->areaListener = 0;
    state_->areas = nullptr;
}

}  // namespace hw::game
