#pragma once

#include "people/person/BaseLiveAction.h"
#include "people/person/PersonAnimationType.h"
#include "platform/runtime/Subscription.h"

namespace hw::platform {
class GameObject;
}

namespace hw::people {

// The spot where a person does a job task: it lasts as long as the work system says, which sets the
// durations from the real-time task every tick (SetCustomDuration); by itself it never ends.
class PersonWorkTaskAction : public BaseLiveAction {
  public:
    // Authored.
    platform::Transform* assignPoint = nullptr;
    platform::GameObject* objectToShow = nullptr;  // a laptop, a tool: grows in while the task runs

    void SetupAnimationType(PersonAnimationType type) { personAnimationType_ = type; }
    void Dispose() override;
    void SetPaused() override;

  protected:
    void StartAction() override;
    void OnDestroy() override;

  private:
    void Tick();
    void Stop();

    platform::Subscription customDurationDisposable_;
    PersonAnimationType personAnimationType_ = PersonAnimationType::Typing;
};

}  // namespace hw::people
