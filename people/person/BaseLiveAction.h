#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/AreaType.h"
#include "house/rooms/IActionSwappable.h"
#include "house/rooms/ILiveActionState.h"
#include "people/person/ActionType.h"
#include "platform/engine/Component.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/ui/LocalizedString.h"

namespace hw::platform {
class Transform;
}

namespace hw::house {
class InteractiveObject;
}

namespace hw::people {

class Person;
class BaseActionCondition;

enum class ActionState { Available = 0, Coming = 1, Active = 2, Completed = 3, Disposed = 4, Paused = 5 };
std::string_view EnumName(ActionState state);

// One thing a person can do at an interactive object of a piece of furniture (sleep in the bed, read at
// the bookshelf). It serves one person at a time: the person comes to the move point, does it, and the
// action completes. The person's live-action controller runs it.
class BaseLiveAction : public platform::Component,
                       public house::IActionSwappable,
                       public house::ILiveActionState {
  public:
    // Authored.
    platform::Transform* movePoint = nullptr;  // none: done where the person stands
    std::vector<BaseActionCondition*> conditions;
    std::string ActionSprite;  // sprite key
    std::string ActionLabel;   // empty: the action has no name
    platform::LocalizedString actionName;

    people::ActionType ActionType() const { return actionType_; }
    void SetActionType(people::ActionType type) { actionType_ = type; }
    platform::ReadOnlyReactiveProperty<people::ActionState> ActionState() const {
        return actionState_.AsReadOnly();
    }
    Person* ActivePerson() const { return activePerson_; }
    float ActionProgress() const { return actionProgress_; }
    house::InteractiveObject* InteractiveObject() const { return interactiveObject_; }
    float ActionDuration() const { return actionDuration_; }
    void SetActionDuration(float seconds) { actionDuration_ = seconds; }
    float RemainDuration() const { return remainDuration_; }
    void SetRemainDuration(float seconds) { remainDuration_ = seconds; }
    bool ShowTooltip() const { return showTooltip_; }

    // Whether the person may take it now. Every caller passes isSelectedPerson true except house
    // simulation, for which one person on an interactive object keeps the others off all its actions.
    // unProcessCondition gets the first failing condition, or nullptr.
    bool IsActionAvailableForPerson(const Person* person, bool isSelectedPerson,
                                    const BaseActionCondition** unProcessCondition = nullptr) const;

    void ActivateAndPrepareToMove(Person* person);
    // Takes the person to the move point (at once without one) and starts the action there. A walk that
    // someone else stops disposes the action, so no controller waits for ever on a person who stands.
    virtual void MoveToAction(Person* person, bool allowTeleport);
    void Complete();
    virtual void Dispose();
    virtual void SetPaused();
    bool TryCopyFrom(platform::Component* /*other*/) override { return false; }
    bool IsIdle() const override { return actionState_.Value() == people::ActionState::Available; }
    house::ILiveActionUser* ActiveUser() const override;

    void SetCustomDuration(float duration, float remainDuration) {
        actionDuration_ = duration;
        remainDuration_ = remainDuration;
    }
    void SetupInteractiveObject(house::InteractiveObject* interactiveObject) {
        interactiveObject_ = interactiveObject;
    }
    void ToggleTooltip(bool enable) { showTooltip_ = enable; }
    // The room the action stands in; None outside any room.
    core::AreaType GetAreaType() const;
    std::string GetActionName() const;

  protected:
    virtual void StartAction();
    void SetActionState(people::ActionState state) { actionState_.SetValue(state); }
    void SetActionProgress(float progress) { actionProgress_ = progress; }
    void OnDestroy() override;

  private:
    people::ActionType actionType_ = people::ActionType::None;
    platform::ReactiveProperty<people::ActionState> actionState_{people::ActionState::Available};
    Person* activePerson_ = nullptr;
    float actionProgress_ = 0;
    house::InteractiveObject* interactiveObject_ = nullptr;
    float actionDuration_ = 0;
    float remainDuration_ = 0;
    bool showTooltip_ = false;
    unsigned walk_ = 0;  // tells the current walk's arrival or stop from an earlier one's
};

}  // namespace hw::people
