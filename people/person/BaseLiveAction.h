#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::people {

class Person;

enum class ActionState { Available = 0, Coming = 1, Active = 2, Completed = 3, Disposed = 4, Paused = 5 };

// Something a person goes to and then does for a while. The person's live-action controller runs it.
class BaseLiveAction {
  public:
    virtual ~BaseLiveAction() = default;

    // Where the person stands for it; none means it is done on the spot.
    platform::Transform* movePoint = nullptr;

    platform::ReadOnlyReactiveProperty<people::ActionState> ActionState() const {
        return actionState_.AsReadOnly();
    }
    void SetActionState(people::ActionState state) { actionState_.SetValue(state); }
    Person* ActivePerson() const { return activePerson_; }

    // The person takes the action and sets off toward it.
    void ActivateAndPrepareToMove(Person* person) {
        activePerson_ = person;
        actionState_.SetValue(people::ActionState::Coming);
    }
    // The person has let go of it (finished, stopped or paused).
    void Release(people::ActionState state) {
        activePerson_ = nullptr;
        actionState_.SetValue(state);
    }

    // The pose the person walks to first; false when it is done where the person stands.
    virtual bool TryGetMovePose(platform::Vector3& position, platform::Quaternion& rotation) const {
        if (!movePoint) return false;
        position = movePoint->position();
        rotation = movePoint->rotation();
        return true;
    }

  private:
    platform::ReactiveProperty<people::ActionState> actionState_{people::ActionState::Available};
    Person* activePerson_ = nullptr;
};

}  // namespace hw::people
