#pragma once

#include <functional>

#include "people/person/BasePersonController.h"
#include "people/person/SelectedPersonMoveAction.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subscription.h"

namespace hw::people {

// Runs the person's live actions one at a time: the person walks to the action, performs it for its
// duration and lets it go. The person's autonomous life is not simulated yet: handing the person back to
// it (SimulateHouseActions) only records that the person is no longer directed by the player.
class PersonLiveActionController : public BasePersonController {
  public:
    ~PersonLiveActionController() override;

    // The running action; null while the person is idle.
    platform::ReadOnlyReactiveProperty<BaseLiveAction*> CurrentAction() const {
        return currentAction_.AsReadOnly();
    }
    // The person lives by itself (since the last SimulateHouseActions, until an action is ordered or
    // stopped).
    bool IsInHouseSimulation() const { return isInHouseSimulation_; }

    // Stops the running action, then brings the person to this one and performs it for duration seconds
    // (remainDuration of them when positive). The callback runs when it ends by itself, not when stopped.
    void DoAction(BaseLiveAction* liveAction, bool allowTeleport, float duration = 0,
                  std::function<void()> callback = nullptr, float remainDuration = 0);
    void StopCurrentLiveAction();
    void SimulateHouseActions();

    // The walk the player orders for this person.
    people::SelectedPersonMoveAction& SelectedPersonMoveAction() { return selectedPersonMoveAction_; }

  protected:
    void OnDestroy() override;

  private:
    struct Running {
        BaseLiveAction* action = nullptr;
        bool allowTeleport = false;
        float seconds = 0;
        std::function<void()> callback;
        bool isComing = true;  // the person is still on the way to it
    };

    void Perform(unsigned run);
    void Complete(unsigned run);
    // Lets the running action go without its callback; the person stops walking.
    void Halt(people::ActionState releasedAs);

    platform::ReactiveProperty<BaseLiveAction*> currentAction_{nullptr};
    people::SelectedPersonMoveAction selectedPersonMoveAction_;
    Running running_;
    platform::Subscription durationTimer_;
    unsigned run_ = 0;  // tells a stale arrival or timer from the current one
    bool isInHouseSimulation_ = false;
};

}  // namespace hw::people
