#pragma once

#include "people/person/BaseLiveAction.h"
#include "people/person/PersonAnimationType.h"
#include "platform/runtime/Subscription.h"

namespace hw::platform {
class GameObject;
}

namespace hw::people {

class BasePreparePersonToAction;
class PreparePersonClothesToAction;

// A furniture action (sleep, read, eat): the person is set at the assign point, optionally through a
// preparation step, plays one animation with an object shown for the action's duration, and is brought
// back to the move point.
class PersonAnimationAction : public BaseLiveAction {
  public:
    // Authored.
    platform::Transform* assignPoint = nullptr;  // may be unset: played where the person stands
    PersonAnimationType animationType = PersonAnimationType::Idle;
    platform::GameObject* objectToShow = nullptr;  // shown only while the action runs
    BasePreparePersonToAction* preparePersonToAction = nullptr;
    PreparePersonClothesToAction* preparePersonClothesToAction = nullptr;

    void Dispose() override;
    void SetPaused() override;
    bool TryCopyFrom(platform::Component* other) override;

  protected:
    void StartAction() override;
    void OnDestroy() override;

  private:
    void Clothes(bool toAction);  // hides them toward the action, shows them after
    void Prepare(bool toAction, platform::Transform* point, std::function<void()> then);
    void Play();
    void Tick();
    void Stop();
    bool Gone() const;

    platform::Subscription customDurationDisposable_;
    unsigned run_ = 0;  // tells a late preparation callback of an earlier run from the current one
};

}  // namespace hw::people
