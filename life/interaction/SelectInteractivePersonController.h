#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Subject.h"

namespace hw::people {
class Person;
}
namespace hw::house {
class InteractiveObject;
}

namespace hw::life {

// The person the player controls, and the switch for taps on the house. Tap routing and handing an idle
// person back to the house simulation arrive with the people's live actions.
class SelectInteractivePersonController : public platform::Component {
  public:
    ~SelectInteractivePersonController() override;

    static SelectInteractivePersonController* Instance() { return instance_; }

    // Switches tap handling on; called by the house scene's entry point once the house is built.
    void Setup();
    // A uniformly random person of the house; nothing when the house is empty.
    void SetRandomPersonActive();
    void SetPersonActive(people::Person* person);

    people::Person* ActivePerson() const { return activePerson_.Get(); }
    platform::EngineEvent<>& OnSelectPerson() { return onSelectPerson_; }
    platform::Observable<people::Person*> OnInteractivePersonActivityChange() const {
        return onInteractivePersonActivityChange_.AsObservable();
    }

    // While off, taps on the house are ignored (scripted events, rent visits, tutorials).
    void SetActivity(bool isActive) { isActive_ = isActive; }
    bool IsActivity() const { return isActive_; }
    void SetActivePersonWaitActivity(bool isActive) { isWaitActive_ = isActive; }
    bool IsActivePersonWaitActivity() const { return isWaitActive_; }

    // No busy source exists yet: player-ordered actions, situations, work tasks and person-to-person
    // actions come with their subsystems.
    bool IsPersonBusy(const people::Person* person) const;
    bool IsInteractiveObjectBusy(const house::InteractiveObject* interactiveObject) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline SelectInteractivePersonController* instance_ = nullptr;

    platform::WeakRef<people::Person> activePerson_;
    platform::EngineEvent<> onSelectPerson_;
    platform::Subject<people::Person*> onInteractivePersonActivityChange_;
    bool isActive_ = false;
    bool isWaitActive_ = true;
};

}  // namespace hw::life
