#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "house/rooms/ILiveActionState.h"
#include "people/person/ActionType.h"
#include "people/person/BasePersonController.h"
#include "people/person/SelectedPersonMoveAction.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subscription.h"

namespace hw::people {

// Runs the person's live actions one at a time, keeps one paused action aside while something else
// borrows the person and, in house simulation, keeps the person busy on its own: a random available
// action anywhere in the house, then the next; with nothing available it looks again 5 seconds later.
class PersonLiveActionController : public BasePersonController, public house::ILiveActionUser {
  public:
    enum class ActionPlayType {
        None = 0,
        HouseSimulation = 1,
        Interactive = 2,
        Need = 3,
        Situation = 4,
        NightSleep = 5,
        LiveBalanceInteract = 6,
    };
    static constexpr float kRetrySeconds = 5;

    // Authored on the person template.
    people::SelectedPersonMoveAction* selectedPersonMoveAction = nullptr;

    ~PersonLiveActionController() override;

    void Initialize(Person& person, int id) override;

    // The running (or paused) action; null while the person is idle.
    platform::ReadOnlyReactiveProperty<BaseLiveAction*> CurrentAction() const {
        return currentAction_.AsReadOnly();
    }
    // The current action was chosen by house simulation.
    bool IsInHouseSimulation() const { return isInHouseSimulation_; }
    // Nothing was available at the last look of house simulation: it looks again soon.
    bool IsWaitingForNewAction() const { return !waitForNewActionTimeDisposable_.IsDisposed(); }

    // Runs the action for duration seconds (remainDuration of them when given). The callback runs once it
    // has ended by itself, not when it is stopped.
    void DoAction(BaseLiveAction* action, bool allowTeleport, float duration,
                  std::function<void()> callback = nullptr, float remainDuration = -1);
    // One step of house simulation: an available action of the house, or another look in 5 seconds.
    void SimulateHouseActions() override;
    // Lets the current action go without its callback; the person stops walking and stands idle.
    void StopCurrentLiveAction() override;
    void SetupLiveActionForExecution(BaseLiveAction* action);
    // Sets the current action aside (only one stays paused) while someone borrows the person.
    void PauseCurrentAction();
    // Back to the paused action for its remaining time, or to house simulation without one.
    void TrySimulateActionAfterPause();
    void RemoveActionFromPaused(BaseLiveAction* action);
    void ClearPausedAction();
    void SetOccupiedByP2PActionSelection(bool occupied) { isOccupiedByP2PActionSelection_ = occupied; }

    static float GetActionDuration(ActionPlayType actionPlayType, ActionType actionType = ActionType::None);
    static std::string_view PlayTypeName(ActionPlayType type);

    // The walk the player orders for this person.
    people::SelectedPersonMoveAction& SelectedPersonMoveAction() { return *selectedPersonMoveAction; }
    bool HasPausedAction() const { return pausedActionData_.liveAction.Get() != nullptr; }

  protected:
    void OnDestroy() override;

  private:
    struct PausedActionData {
        platform::WeakRef<BaseLiveAction> liveAction;
        std::function<void()> callback;
        float actionDuration = 0;
        float remainDuration = 0;
        bool wasInHouseSimulation = false;
    };

    BaseLiveAction* ChooseSoloAction();
    // Stops the walk and the animation of the person (not while the controller is being destroyed).
    void StopPerson();

    platform::ReactiveProperty<BaseLiveAction*> currentAction_{nullptr};
    platform::WeakRef<BaseLiveAction> current_;  // the same, safe to reach after its piece was destroyed
    bool isInHouseSimulation_ = false;
    platform::Subscription waitForNewActionTimeDisposable_;
    platform::Subscription checkActionStateDisposable_;
    std::function<void()> actionCallback_;
    PausedActionData pausedActionData_;
    bool isOccupiedByP2PActionSelection_ = false;
    platform::WeakRef<BaseLiveAction> lastAction_;
    bool isDestroying_ = false;
    // Kept between looks: a person with nothing to do looks again every few seconds.
    std::vector<BaseLiveAction*> candidates_, spotActions_;
};

}  // namespace hw::people
